/*
 * Tracks the way through the adventure: dic maps each level reached to its step count, and the
 * highest key is the current level. UpgradeAdventure counts a step and, when the row's steps are
 * done, opens the next level through AddAdventure, which saves and, at the first level of an area,
 * calls EnterNewArea for the king and the windows. Area, team size and explore progress are not
 * stored here but derived from the highest key and the AdventureData table.
 */
#include "state/AdventureModule.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/AchievementDataModule.h"
#include "state/AllTechnologyModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/KingModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/TaskModule.h"
#include "tables/AdventureData.h"
#include "tables/FrameData.h"

namespace KoroGame {

namespace {

// The plot window shows plot 10 alone when level 9 opens (the resource islands open with it).
constexpr int kIslandsLevel = 9;
constexpr int kIslandsPlot = 10;
// Up to this area the adventure team grows with the area.
constexpr int kLastGrowingArea = 6;

using playertext::Tr;

template <typename... A>
std::string Fmt(const std::string& format, const A&... args) {
    return playertext::Format("AdventureModule", format, args...);
}

}  // namespace

void AdventureModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        // A new save holds this one level; the levels below a high-level start get no entry.
        AddAdventure(Account().IshighLevelAccount() ? kHighLevelStartLevel : kStartLevel);
        SaveMessage();
    }
    Account().TryLoadStruct(save, dic);
}

// IsFirstLevelInArea looks at the highest key, not at adventureID, so a new id is expected to be
// the highest held; UpgradeAdventure meets this by adding the next level. A repeated call returns
// at once, so counted steps survive and no window opens again.
void AdventureModule::AddAdventure(int adventureID) {
    if (dic.Contains(adventureID)) return;
    dic.Add(adventureID, 0);
    // Saved before the windows open, so that they show what the store already holds.
    SaveMessage();
    // A level without a row belongs to no area (the table has logged it) and announces nothing.
    if (adventureID > 1 && AreaOf(adventureID) > 0 && IsFirstLevelInArea()) EnterNewArea(adventureID);
}

void AdventureModule::EnterNewArea(int adventureID) {
    if (adventureID == kIslandsLevel) {
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Plot, kIslandsPlot, kIslandsPlot);
    }
    const int area = AreaOf(adventureID);
    // The king's id follows from the area: area 3 gives kKingBase + 3.
    const int kingID = area + kKingBase;
    RecordAreaKing(kingID);

    // Entering area 3 completes area 2, so the texts carry 2, while the king named is that of area
    // 3.
    const int completed = area - 1;
    std::string message = Fmt(Tr("完成区域信息"), completed, MyTool::GetItemName(kingID));
    // Strictly below, to agree with GetAdventureRoleCount: areas 5 and 6 give the same team, so
    // entering area 6 announces no growth.
    if (area < kLastGrowingArea) message += Tr("增大冒险规模");
    if (adventureID == kIslandsLevel) message += Tr("已开放资源岛");
    std::vector<GeneralSeri> pages{
        GeneralSeri(GeneralType::completeArea, Fmt(Tr("完成区域小标题"), completed), std::move(message))};
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_General, std::move(pages));
}

// For a row with 3 steps, the third call brings the count to 3 and opens adventureID + 1. Later
// calls go on counting, but AddAdventure then finds the next level held and does nothing.
void AdventureModule::UpgradeAdventure(int adventureID) {
    if (const std::int32_t* held = dic.Find(adventureID)) {
        // Stays at the largest int, because a signed overflow would be undefined.
        const std::int32_t done = *held == std::numeric_limits<std::int32_t>::max() ? *held : *held + 1;
        dic.Set(adventureID, done);
        GameAnalyticsModule::Properties properties;
        properties.Set("adventureid", std::to_string(done));
        properties.Set("adventureareaID", std::to_string(adventureID));
        GameAnalyticsModule::Instance().OnEvent("Adventure", properties);
        // A level without a row has no steps to count; it opens nothing (the table has logged it).
        if (AdventureData::GetData(adventureID) && done >= GetAdventureCount(adventureID))
            AddAdventure(adventureID + 1);
    } else {
        engine::Log::Warning("AdventureModule.UpgradeAdventure: level " + std::to_string(adventureID) +
                             " has not been reached; no step is counted");
    }
    // Runs after a new level may have been added, so the progress is read from the new area. It
    // also runs when the step was refused.
    ReportExploreProgress();
    TaskModule::Instance().CheckTask();
    SaveMessage();
}

void AdventureModule::ReduceAdventure() {
    const int level = FindAdventureLevel1();
    if (const std::int32_t* held = dic.Find(level))
        dic.Set(level, *held == std::numeric_limits<std::int32_t>::min() ? *held : *held - 1);
    SaveMessage();
}

int AdventureModule::GetAdventureCount(int adventureID) const {
    auto row = AdventureData::GetData(adventureID);
    if (!row) return 0;
    const auto& steps = row->AdventureType;
    // The first empty text ends the steps: two filled texts followed by empty ones give 2, and a
    // row without an empty text counts in full.
    auto firstEmpty = std::find(steps.begin(), steps.end(), std::string());
    return static_cast<int>(firstEmpty - steps.begin());
}

int AdventureModule::FindAdventureLevel1() const {
    int level = 0;
    bool any = false;
    for (const auto& [id, steps] : dic) {
        // The flag lets the first id win whatever its value; an empty dictionary leaves 0, which
        // AreaOf takes as no level.
        if (!any || id > level) level = id;
        any = true;
    }
    return level;
}

int AdventureModule::FindAdventureLevel2() const {
    // With nothing held this looks up level 0, finds no entry and gives 0.
    const std::int32_t* done = dic.Find(FindAdventureLevel1());
    return done ? *done : 0;
}

std::vector<int> AdventureModule::GetAllAreaLevel(int area) const {
    return AdventureData::Where([=](const AdventureData& r) { return r.AreaID.Value() == area; });
}

bool AdventureModule::IsFirstLevelInArea() const {
    const int level = FindAdventureLevel1();
    if (level == 1) return true;
    if (level <= 0) return false;
    // If level 4 lies in area 1 and level 5 in area 2, level 5 is a first level. Level 1 is
    // settled above because it has no level before it.
    return AreaOf(level) != AreaOf(level - 1);
}

int AdventureModule::GetAreaNow() const {
    return AreaOf(FindAdventureLevel1());
}

int AdventureModule::GetAdventureRoleCount() const {
    const int area = GetAreaNow();
    const int bonus = AllTechnologyModule::Instance().adventureRoleCount;
    // Before the technology bonus, area 1 gives 2, area 5 gives 6, and area 6 and those after it
    // stay at 6.
    return bonus + (area < kLastGrowingArea ? area + 1 : kLastGrowingArea);
}

void AdventureModule::ClearAll() {
    dic.Clear();
    // With dic just emptied, AddAdventure cannot return early, so the start level begins again at
    // 0 steps.
    AddAdventure(kStartLevel);
    SaveMessage();
}

int AdventureModule::AreaOf(int adventureID) {
    if (adventureID <= 0) return 0;  // no level held
    auto row = AdventureData::GetData(adventureID);
    return row ? row->AreaID.Value() : 0;
}

void AdventureModule::RecordAreaKing(int kingID) {
    KingModule::Instance().AddKing(kingID);
}

void AdventureModule::ReportExploreProgress() {
    // The amount 1 has no effect: this counter is read back through GetAreaNow.
    AchievementDataModule::Instance().UpdateData(AchievementType::exploreProgress, 1);
}

}  // namespace KoroGame
