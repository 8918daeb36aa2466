/*
 * Keeps one state per achievement id and moves it on as the counters grow. AchievementDataModule
 * calls CheckAchievement after a report; this compares GetCountNow with the row's target and hands
 * the hits to CompleteAchievement, and GetReward makes the last move. The table holds the target
 * and the counter's name, the dictionary just the state, so an id without a row keeps its state
 * and is passed over by the check.
 */
#include "state/AchievementModule.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Error.h"
#include "engine/Log.h"
#include "state/AchievementDataModule.h"
#include "tables/AchievementData.h"

namespace KoroGame {

namespace {

// Whether the achievement table is loaded. Its first access loads the blob and throws when it
// cannot; that is logged here once, and the table then reads as empty (a new save holds no
// achievement).
bool TableLoaded() {
    try {
        // The number itself is dropped; the call is here to trigger the load inside the try.
        AchievementData::GetNum();
        return true;
    } catch (const engine::Error& e) {
        engine::Log::Error(
            std::string("AchievementModule: the achievement table cannot be read, no achievement is held: ") +
            e.what());
        return false;
    }
}

// The row of the key; null (the table logs a missing key) when it has none.
std::shared_ptr<const AchievementData> Row(int key) {
    return TableLoaded() ? AchievementData::GetData(key) : nullptr;
}

std::string StateText(int state) {
    switch (state) {
        case AchievementModule::kOpen:
            return "open";
        case AchievementModule::kRewarded:
            return "already rewarded";
        default:
            return "in state " + std::to_string(state);
    }
}

}  // namespace

void AchievementModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        for (int id : TableLoaded() ? AchievementData::GetKeys() : std::vector<int>{})
            AddAchievement(id);
        // AddAchievement saves per id, so this call is what writes the store when the table gave
        // no ids.
        SaveMessage();
    }
    Account().TryLoadStruct(save, dic);
}

void AchievementModule::CheckAchievement() {
    // Ids are collected first and completed after the loop, so the dictionary is not changed or
    // saved while it is being walked.
    std::vector<int> reached;
    for (const auto& [id, state] : dic) {
        if (state != kOpen) continue;
        auto row = Row(id);
        // Meeting the target exactly is enough: a counter of 10 reaches a target of 10.
        if (row && GetCountNow(id) >= row->TargetValue.Value()) reached.push_back(id);
    }
    for (int id : reached)
        CompleteAchievement(id);
}

void AchievementModule::AddAchievement(int achievementID) {
    if (!dic.Contains(achievementID)) dic.Add(achievementID, kOpen);
    SaveMessage();
}

void AchievementModule::CompleteAchievement(int achievementID) {
    std::int32_t* state = dic.Find(achievementID);
    // The test for kOpen keeps a rewarded achievement from going back to kReached, where its
    // reward could be taken again.
    if (state && *state == kOpen) *state = kReached;
    SaveMessage();
}

bool AchievementModule::GetReward(int achievementID) {
    const std::int32_t* state = dic.Find(achievementID);
    if (!state || *state != kReached) {
        engine::Log::Warning("GetReward: achievement " + std::to_string(achievementID) +
                             " has no reward waiting (" +
                             (state ? StateText(*state) : std::string("not held")) + "); nothing changed");
        return false;
    }
    // Recorded and saved before true is returned, so the caller grants a reward that already
    // counts as taken.
    dic.Set(achievementID, kRewarded);
    SaveMessage();
    return true;
}

int AchievementModule::GetAchievementState(int achievementID) const {
    const std::int32_t* state = dic.Find(achievementID);
    return state ? *state : kOpen;
}

std::vector<int> AchievementModule::GetAllAchievement() const {
    std::vector<int> reached, open, rewarded;
    for (const auto& [id, state] : dic) {
        if (state == kReached)
            reached.push_back(id);
        else if (state == kOpen)
            open.push_back(id);
        else if (state == kRewarded)
            rewarded.push_back(id);
    }
    // If the dictionary holds 1 open, 2 rewarded and 3 reached, the result is 3, 1, 2.
    reached.insert(reached.end(), open.begin(), open.end());
    reached.insert(reached.end(), rewarded.begin(), rewarded.end());
    return reached;
}

int AchievementModule::GetCountNow(int key) const {
    auto row = Row(key);
    if (!row) return 0;
    // The row names its counter as text; the text becomes the enum member that keys the counters.
    return AchievementDataModule::Instance().GetDataCount(StringToAcievementType(row->AchievementType));
}

int AchievementModule::GetCompletedAchievementCountNow() const {
    int n = 0;
    for (const auto& [id, state] : dic)
        if (state == kRewarded) ++n;
    return n;
}

AchievementType AchievementModule::StringToAcievementType(std::string_view s) {
    if (auto type = tables::EnumFromName<AchievementType>(s)) return *type;
    engine::Log::Error("不应出现的情况");
    return AchievementType::farmLandCount;
}

}  // namespace KoroGame
