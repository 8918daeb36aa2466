#pragma once
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// Which pigs live in which house of the home map: house id (the house building's id, which is
// also its slot id) to the role ids living there, in order of moving in. A house holds its slot
// level plus one pigs; a pig that joins moves into the first house with room, walking the
// houses in dictionary order. Saved whole under "HOUSEDIC" (Dictionary<int, List<int>>) after
// every change, also when nothing moved. A house, once registered, stays.
class HouseModule : public DicModule<HouseModule, int, std::vector<int>> {
  public:
    static constexpr std::string_view save = "HOUSEDIC";

    // Loads, then CheckData (which reads RoleModule, so loading the houses loads the pigs).
    void Init() override;

    // Registers a house with no residents; a house registered already logs "已存在民房{0}" and
    // keeps its residents. Saves in both cases.
    void AddHouse(int key);
    // Moves the pig into the first house with room; with no room anywhere it lives nowhere,
    // without a message. Saves in every case.
    void AddHouseRole(int roleID);
    // Moves the pig out of the first house that lists it; a pig in no house changes nothing.
    // Saves in every case.
    void RemoveRole(int roleID);
    // Some house has fewer residents than its capacity.
    bool HaveFreeHouse() const;
    // The total capacity of all houses.
    int GetAllHouseCount() const;
    // The house's resident list itself, or null for a house not registered. The pointer is
    // valid until the next change of the module.
    const std::vector<int>* FindHouseRole(int houseID) const { return dic.Find(houseID); }
    // The first house, in dictionary order, that lists the pig; 0 when none does.
    int FindRoleHouse(int roleID) const;
    // Moves out every resident that RoleModule does not own (one save each).
    void CheckData();

    // The house's capacity: its slot level plus 1.
    static int Capacity(int houseID);
};

}  // namespace KoroGame
