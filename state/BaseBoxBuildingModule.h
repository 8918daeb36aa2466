#pragma once
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// Which building stands on which building plot of the home map: plot id to building id. An
// entry holding 0 counts as an empty plot (BaseIsUnlock clears it). Saved under
// "BASEBOXBUILDINGDIC" (Dictionary<int, int>).
class BaseBoxBuildingModule : public DicModule<BaseBoxBuildingModule, int, int> {
  public:
    static constexpr std::string_view save = "BASEBOXBUILDINGDIC";

    // Records `targetID` on plot `baseID` only when the plot has no entry yet (an existing entry,
    // even one holding 0, is kept); saves in both cases.
    void BuildBuilding(int baseID, int targetID);
    // Removes the plot's entry (the building was moved away); saves in every case.
    void RemoveBuilding(int baseBoxID);
    // The building id on the plot, 0 when the plot has no entry.
    int GetBaseBuildingID(int baseID) const;
    // The first plot, in dictionary order, holding the building; 0 when none does.
    int GetBaseBoxIDByBuildingID(int buildingID) const;
    // Whether the plot holds a building. An entry holding 0 is removed first (and saved).
    bool BaseIsUnlock(int baseID);
};

}  // namespace KoroGame
