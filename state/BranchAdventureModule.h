#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/CacheModule.h"
#include "state/BranchAdventureSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The branch adventures: side stories in types, each type a chain of BranchAdventureData rows
// (in table order) that the player clears one after another. The public dictionary `dic` (read
// freely; change it only through the operations) maps a branch type id to the adventures of
// that type opened so far, in opening order; the last one is the type's current adventure. A
// type is opened when it is a key. Saved whole under "BRANCHADVENTUREDIC"
// (Dictionary<int, List<BranchAdventureSeri>>) after every change except ClearAll.
//
// A type opens when the pig named as its Precondition joins the player (TryActiveBranch);
// winning its current adventure completes it and opens the next one of the chain, if any.
class BranchAdventureModule
    : public DicModule<BranchAdventureModule, std::int32_t, std::vector<BranchAdventureSeri>> {
  public:
    static constexpr std::string_view save = "BRANCHADVENTUREDIC";
    // The chance in per cent that TryAddBranchSucess opens the next adventure.
    static constexpr int kAddChance = 10;
    // The home level from which TryAddBranchSucess may open adventures.
    static constexpr int kAddHomeLevel = 3;

    // Appends the type's next adventure (the one at the index of the records held, the first
    // for a new type) with state 0, saves and answers true. A type without such an adventure is
    // refused with a log and changes nothing (false).
    bool AddAdventure(int branchTypeID);
    // The type's adventure at `index` (0-based, table order), 0 when there is none.
    static int GetAdventureIDByIndex(int branchTypeID, int index);
    // The type's current adventure (its last record); 0, logged, for a type not opened.
    int GetAdventureIDNow(int branchTypeID) const;
    // Whether the type's record of the adventure is completed; false when there is no such
    // record (logged for a type not opened).
    bool IsCompleted(int branchTypeID, int branchAdventureID) const;
    // Whether any BranchAdventureData row is of the type.
    static bool IsRightBranchID(int id);
    // True for a type not opened yet; for an opened type, when its current adventure is
    // completed and a further adventure of the type exists.
    bool CanAddBranch(int branchTypeID) const;
    // Reports the win, marks the type's record of the adventure completed and, when a further
    // adventure exists, opens it. A type not opened, or an adventure not in its list, changes
    // nothing (logged). Saves in every case.
    void CompleteAdventure(int branchTypeID, int branchAdventureID);
    // Opens the type of the first row (table order) whose Precondition is the pig and whose
    // type is not opened yet, then opens its event window (FRAME_ADD [UI_BranchAdventureEvent,
    // type]); false when no row fits. At most one type opens per call.
    bool TryActiveBranch(int roleID);
    // Whether some opened type's current adventure is not completed.
    bool HaveBranchToDo() const;
    // Whether at least one type is opened.
    bool BranchIsUnlock() const { return dic.Count() > 0; }
    // The fight background of the type (the fightBG template of its first row; a type without
    // rows falls back to the row with id 0). Nothing when the row or the template is missing
    // (both logged).
    static std::shared_ptr<const KoroFramework::CacheModule::Template> GetBranchFightBG(int branchTypeID);
    // The distinct BranchTypeID values of the table, in first-seen order.
    static std::vector<int> GetAllTypeFromData();
    // From home level 3 on, when CanAddBranch holds and a 10 % roll succeeds: AddAdventure and
    // true; otherwise false.
    bool TryAddBranchSucess(int branchTypeID);

    // Empties the dictionary in memory only, without saving.
    void ClearAll() { dic.Clear(); }

  private:
    // The type's record of the adventure, or null.
    BranchAdventureSeri* FindRecord(int branchTypeID, int branchAdventureID);
};

}  // namespace KoroGame
