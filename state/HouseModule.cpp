/*
 * Assigns pigs to houses by scanning the resident lists in dictionary order, with room worked out
 * from the slot level at the moment of asking. Loading ends by moving out residents that
 * RoleModule does not own, through the same RemoveRole that callers use. No index from pig to
 * house is kept, so a lookup searches the lists.
 */
#include "state/HouseModule.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"

namespace KoroGame {

void HouseModule::Init() {
    LoadMessage();
    CheckData();
}

void HouseModule::AddHouse(int key) {
    if (dic.Contains(key))
        engine::Log::Info("已存在民房" + std::to_string(key));
    else
        dic.Add(key, {});
    SaveMessage();
}

// Reading the level on each call means an upgraded slot gains room without any change here: level
// 2 gives 3 places.
int HouseModule::Capacity(int houseID) {
    return SlotModule::Instance().GetSlotLevel(houseID) + 1;
}

void HouseModule::AddHouseRole(int roleID) {
    for (auto& [house, residents] : dic) {
        if (static_cast<int>(residents.size()) < Capacity(house)) {
            residents.push_back(roleID);
            break;
        }
    }
    SaveMessage();
}

void HouseModule::RemoveRole(int roleID) {
    for (auto& [house, residents] : dic) {
        auto it = std::find(residents.begin(), residents.end(), roleID);
        if (it != residents.end()) {
            residents.erase(it);
            break;
        }
    }
    SaveMessage();
}

bool HouseModule::HaveFreeHouse() const {
    for (const auto& [house, residents] : dic)
        if (static_cast<int>(residents.size()) < Capacity(house)) return true;
    return false;
}

int HouseModule::GetAllHouseCount() const {
    int total = 0;
    for (const auto& [house, residents] : dic)
        total += Capacity(house);
    return total;
}

int HouseModule::FindRoleHouse(int roleID) const {
    for (const auto& [house, residents] : dic)
        if (std::find(residents.begin(), residents.end(), roleID) != residents.end()) return house;
    return 0;
}

void HouseModule::CheckData() {
    RoleModule& roles = RoleModule::Instance();
    // Ids are gathered first because RemoveRole erases from the very lists being walked; an id
    // listed twice is gathered twice, so both entries go.
    std::vector<int> gone;
    for (int house : dic.Keys())
        for (int roleID : dic.At(house))
            if (!roles.HaveKey(roleID)) gone.push_back(roleID);
    for (int roleID : gone)
        RemoveRole(roleID);
}

}  // namespace KoroGame
