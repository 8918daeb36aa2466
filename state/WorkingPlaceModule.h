#pragma once
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// Moves the work places of an older save into the pig records, once. Older saves kept them
// under "WORKINGPLACEDIC" (Dictionary<int, List<int>>: work place id to the role ids working
// there); current saves keep the work place in RoleSeri.woringPlaceID.
class WorkingPlaceModule : public StateModule<WorkingPlaceModule> {
  public:
    static constexpr std::string_view save = "WORKINGPLACEDIC";

    engine::OrderedDict<int, std::vector<int>> dic;

    // The migration. Without a "WORKINGPLACEDIC" entry it does nothing. Otherwise, for every
    // work place in order and every pig listed there in order, a pig RoleModule owns is put to
    // work there in its current state (a pig listed twice ends at the later place; others are
    // skipped); then the entry is deleted. An unreadable entry (kept aside under its key +
    // ".unreadable") is deleted as well, so that the migration is not tried on every start.
    // The start of play runs it again; the second run finds no entry.
    void Init() override;
    void LoadMessage() { LoadStructValue(save, dic); }
    void SaveMessage() { SaveStructValue(save, dic); }
    // Empties the dictionary in memory only, without saving.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
