/*
 * Maps building plots to buildings and writes the dictionary after each change, with 0 serving as
 * the answer for nothing found.
 */
#include "state/BaseBoxBuildingModule.h"

namespace KoroGame {

void BaseBoxBuildingModule::BuildBuilding(int baseID, int targetID) {
    dic.TryAdd(baseID, targetID);
    SaveMessage();
}

void BaseBoxBuildingModule::RemoveBuilding(int baseBoxID) {
    dic.Remove(baseBoxID);
    SaveMessage();
}

int BaseBoxBuildingModule::GetBaseBuildingID(int baseID) const {
    const int* id = dic.Find(baseID);
    return id ? *id : 0;
}

int BaseBoxBuildingModule::GetBaseBoxIDByBuildingID(int buildingID) const {
    for (const auto& [plot, building] : dic)
        if (building == buildingID) return plot;
    return 0;
}

bool BaseBoxBuildingModule::BaseIsUnlock(int baseID) {
    const int* id = dic.Find(baseID);
    if (id && *id == 0) {
        // This query can write: `id` points at the entry being removed, so it must not be read
        // after this call.
        dic.Remove(baseID);
        SaveMessage();
        return false;
    }
    return id != nullptr;
}

}  // namespace KoroGame
