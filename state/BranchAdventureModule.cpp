/*
 * Runs chains of branch adventures: for each branch type the dictionary lists the adventures
 * opened so far, the last being the current one. The length of a list doubles as the index of the
 * next adventure, so the code here appends records and never removes them. TryActiveBranch starts
 * a chain, TryAddBranchSucess starts or extends one by chance, and CompleteAdventure marks a
 * record done and opens its successor when CanAddBranch allows it.
 */
#include "state/BranchAdventureModule.h"

#include <algorithm>
#include <string>

#include "engine/Box.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/GameAnalyticsModule.h"
#include "state/MyTool.h"
#include "tables/BranchAdventureData.h"
#include "tables/FrameData.h"

namespace KoroGame {

bool BranchAdventureModule::AddAdventure(int branchTypeID) {
    std::vector<BranchAdventureSeri>* list = dic.Find(branchTypeID);
    // With two adventures listed the index is 2, which picks the type's third table row; a type
    // not listed yet begins at 0.
    const int index = list ? static_cast<int>(list->size()) : 0;
    const int next = GetAdventureIDByIndex(branchTypeID, index);
    // This check comes before the list is created, so a type without rows leaves no empty list
    // behind, which CanAddBranch would answer with false.
    if (next == 0) {
        engine::Log::Error("BranchAdventureModule.AddAdventure: branch type " + std::to_string(branchTypeID) +
                           " has no adventure at index " + std::to_string(index));
        return false;
    }
    if (!list) {
        dic.Add(branchTypeID, {});
        list = dic.Find(branchTypeID);
    }
    list->emplace_back(next, BranchAdventureSeri::kOpen);
    SaveMessage();
    return true;
}

int BranchAdventureModule::GetAdventureIDByIndex(int branchTypeID, int index) {
    if (index < 0) return 0;
    // The order in which the table returns its rows is the order of the chain. Saved lists depend
    // on it, because their length alone selects the next row. An id of 0 means that the chain has
    // no row at that index.
    const std::vector<int> ids = BranchAdventureData::Where(
        [=](const BranchAdventureData& r) { return r.BranchTypeID.Value() == branchTypeID; });
    return index < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(index)] : 0;
}

int BranchAdventureModule::GetAdventureIDNow(int branchTypeID) const {
    const std::vector<BranchAdventureSeri>* list = dic.Find(branchTypeID);
    if (!list || list->empty()) {
        engine::Log::Warning("BranchAdventureModule.GetAdventureIDNow: branch type " +
                             std::to_string(branchTypeID) + " is not opened");
        return 0;
    }
    return list->back().branchAdventureID;
}

bool BranchAdventureModule::IsCompleted(int branchTypeID, int branchAdventureID) const {
    const std::vector<BranchAdventureSeri>* list = dic.Find(branchTypeID);
    if (!list) {
        engine::Log::Warning("BranchAdventureModule.IsCompleted: branch type " +
                             std::to_string(branchTypeID) + " is not opened");
        return false;
    }
    auto it = std::find_if(list->begin(), list->end(), [branchAdventureID](const BranchAdventureSeri& s) {
        return s.branchAdventureID == branchAdventureID;
    });
    // The end test must come first, since `it` may not be dereferenced there; an adventure that is
    // not in the list counts as not completed.
    return it != list->end() && it->state == BranchAdventureSeri::kCompleted;
}

bool BranchAdventureModule::IsRightBranchID(int id) {
    return BranchAdventureData::FirstWhere(
               [=](const BranchAdventureData& r) { return r.BranchTypeID.Value() == id; })
        .has_value();
}

bool BranchAdventureModule::CanAddBranch(int branchTypeID) const {
    const std::vector<BranchAdventureSeri>* list = dic.Find(branchTypeID);
    if (!list) return true;
    if (list->empty() || list->back().state != BranchAdventureSeri::kCompleted) return false;
    // With three rows for a type and three records, the last completed, index 3 yields 0 and the
    // chain cannot grow.
    return GetAdventureIDByIndex(branchTypeID, static_cast<int>(list->size())) != 0;
}

// The returned pointer leads into the type's vector and may dangle once a record is appended to
// it.
BranchAdventureSeri* BranchAdventureModule::FindRecord(int branchTypeID, int branchAdventureID) {
    std::vector<BranchAdventureSeri>* list = dic.Find(branchTypeID);
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [branchAdventureID](const BranchAdventureSeri& s) {
        return s.branchAdventureID == branchAdventureID;
    });
    return it == list->end() ? nullptr : &*it;
}

void BranchAdventureModule::CompleteAdventure(int branchTypeID, int branchAdventureID) {
    GameAnalyticsModule::Properties properties;
    // The property branchAdventureID carries the branch type, and branchadventurelevel carries the
    // adventure id.
    properties.Set("branchAdventureID", std::to_string(branchTypeID));
    properties.Set("branchadventurelevel", std::to_string(branchAdventureID));
    GameAnalyticsModule::Instance().OnEvent("branchadventure", properties);

    if (BranchAdventureSeri* record = FindRecord(branchTypeID, branchAdventureID)) {
        // The state has to be set before CanAddBranch, which looks at the last record. It is also
        // written before AddAdventure, whose append can move the records and invalidate `record`.
        // Completing an earlier record while the last is still open opens nothing.
        record->state = BranchAdventureSeri::kCompleted;
        if (CanAddBranch(branchTypeID)) AddAdventure(branchTypeID);
    } else {
        engine::Log::Warning("BranchAdventureModule.CompleteAdventure: branch type " +
                             std::to_string(branchTypeID) + " holds no adventure " +
                             std::to_string(branchAdventureID));
    }
    // AddAdventure saves by itself; this save covers a completion that opened no further
    // adventure.
    SaveMessage();
}

// Opens at most one branch per call: the first in table key order whose Precondition equals the
// role and whose type has no list yet.
bool BranchAdventureModule::TryActiveBranch(int roleID) {
    for (int key : BranchAdventureData::GetKeys()) {
        auto row = BranchAdventureData::GetData(key);
        if (!row || row->Precondition.Value() != roleID) continue;
        const int type = row->BranchTypeID.Value();
        // A type that has a list is skipped whatever its state, so this method starts chains but
        // does not continue them.
        if (dic.Contains(type)) continue;
        if (!AddAdventure(type)) return false;
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_BranchAdventureEvent, type);
        return true;
    }
    return false;
}

bool BranchAdventureModule::HaveBranchToDo() const {
    // Looking at the last record is enough, because CanAddBranch lets a chain grow only after its
    // last adventure is completed.
    for (const auto& [type, list] : dic)
        if (!list.empty() && list.back().state != BranchAdventureSeri::kCompleted) return true;
    return false;
}

std::shared_ptr<const KoroFramework::CacheModule::Template> BranchAdventureModule::GetBranchFightBG(
    int branchTypeID) {
    using KoroFramework::CacheModule;
    // The background comes from the first row of the type, whichever adventure is current; without
    // such a row the result is null.
    const int first = GetAdventureIDByIndex(branchTypeID, 0);
    auto row = BranchAdventureData::GetData(first);
    return row ? CacheModule::Instance().Load<CacheModule::Template>(row->fightBG) : nullptr;
}

std::vector<int> BranchAdventureModule::GetAllTypeFromData() {
    std::vector<int> types;
    for (int key : BranchAdventureData::GetKeys()) {
        auto row = BranchAdventureData::GetData(key);
        if (!row) continue;
        const int type = row->BranchTypeID.Value();
        // The linear search keeps the types in the order of their first appearance in the table.
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

bool BranchAdventureModule::TryAddBranchSucess(int branchTypeID) {
    // The chance is rolled last, so no random draw is made while the home level is too low or the
    // chain cannot grow.
    if (MyTool::GetHomeLevel() < kAddHomeLevel || !CanAddBranch(branchTypeID) ||
        !MyTool::RandomSucess_100(kAddChance))
        return false;
    return AddAdventure(branchTypeID);
}

}  // namespace KoroGame
