/*
 * Checks how pigs are given places in houses as they join, leave and are loaded from a save.
 * Joining and leaving go through RoleModule, and the tests read the effect in HouseModule's
 * resident lists. A house's room comes from the level of its slot, so the two modules must agree
 * on the house ids. Housing happens at the moment of joining: a pig that finds no place stays
 * owned and is not moved in later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/HouseModule.h"
#include "state/SlotModule.h"
#include "tests/state/roles/RolesTest.h"

namespace {

using snout::test::Ids;

// Two houses in this order: 22002 at level 1 (room for 2) and 22003 at level 2 (room for 3).
class HouseModuleTest : public snout::test::RolesTest {
  protected:
    // Each slot is added before its house, so that the level which sets the room is known when the
    // house is registered.
    void SetUp() override {
        RolesTest::SetUp();
        auto& slots = KoroGame::SlotModule::Instance();
        slots.AddSlot(22002, SlotSeri(22002, 1, SlotType::building));
        slots.AddSlot(22003, SlotSeri(22003, 2, SlotType::building));
        Houses().AddHouse(22002);
        Houses().AddHouse(22003);
    }
    // FindHouseRole gives null for a house that is not registered, so use this for 22002 and 22003
    // while they are.
    static const Ids& Residents(int house) { return *Houses().FindHouseRole(house); }
};

TEST_F(HouseModuleTest, FivePigsFillTwoHousesAndASixthStaysUnhoused) {
    // Room for 2 at level 1 and 3 at level 2, 5 in all.
    EXPECT_EQ(Houses().GetAllHouseCount(), 5);
    for (int id = 4001; id <= 4005; ++id)
        Roles().AddRole(id);
    // Houses fill in the order they were registered, the first one completely before the second
    // gets a pig.
    EXPECT_EQ(Residents(22002), (Ids{4001, 4002}));
    EXPECT_EQ(Residents(22003), (Ids{4003, 4004, 4005}));
    EXPECT_FALSE(Houses().HaveFreeHouse());

    Roles().AddRole(4006);
    EXPECT_TRUE(Roles().HaveKey(4006)) << "it joins all the same";
    // 0 stands for no house.
    EXPECT_EQ(Houses().FindRoleHouse(4006), 0);
    EXPECT_EQ(Houses().FindRoleHouse(4004), 22003);
    EXPECT_EQ(Residents(22003).size(), 3u);

    // Dismissing the unhoused pig leaves the houses as they are; dismissing a housed one frees
    // its place, and the next join takes it.
    Roles().RemoveRole(4006);
    EXPECT_EQ(Residents(22003), (Ids{4003, 4004, 4005}));
    Roles().RemoveRole(4001);
    EXPECT_EQ(Residents(22002), (Ids{4002}));
    // The newcomer goes to the end of the list, behind 4002, not into the gap at the front that
    // 4001 left.
    Roles().AddRole(4007);
    EXPECT_EQ(Residents(22002), (Ids{4002, 4007}));

    Restart();
    EXPECT_EQ(Residents(22002), (Ids{4002, 4007}));
    EXPECT_EQ(Residents(22003), (Ids{4003, 4004, 4005}));
    EXPECT_EQ(Houses().GetKeys(), (Ids{22002, 22003}));
}

TEST_F(HouseModuleTest, ALevelUpMakesRoomThatOnlyTheNextJoinTakes) {
    // Six pigs for five places, so 4006 is left without a house.
    for (int id = 4001; id <= 4006; ++id)
        Roles().AddRole(id);
    // Level 2 gives 22002 room for 3 instead of 2, and the total goes from 5 to 6.
    KoroGame::SlotModule::Instance().UpgradeSlotLevel(22002);
    EXPECT_TRUE(Houses().HaveFreeHouse());
    EXPECT_EQ(Houses().GetAllHouseCount(), 6);
    EXPECT_EQ(Houses().FindRoleHouse(4006), 0) << "nobody moves in by itself";
    // The new place goes to the pig joining now, although 4006 has been without one for longer.
    Roles().AddRole(4007);
    EXPECT_EQ(Residents(22002), (Ids{4001, 4002, 4007}));
}

TEST_F(HouseModuleTest, ASecondRegistrationKeepsTheResidents) {
    Roles().AddRole(4001);
    // Registering again must not replace the list with an empty one, which would turn the
    // residents out.
    Houses().AddHouse(22002);
    EXPECT_TRUE(Logs().Contains("已存在民房22002"));
    EXPECT_EQ(Residents(22002), (Ids{4001}));
    EXPECT_EQ(Houses().FindHouseRole(22004), nullptr);
}

TEST_F(HouseModuleTest, ASavedResidentThatIsNoLongerOwnedIsDroppedOnLoad) {
    Roles().AddRole(4001);
    Roles().AddRole(4002);
    engine::OrderedDict<int, std::vector<int>> saved;
    // Unowned pigs stand once at the end and once at the start of a list, and 4002 is put into the
    // other house, so the result must come from this save and not from the joins above.
    saved.Add(22002, {4001, 4009});
    saved.Add(22003, {4008, 4002});
    KoroGame::AccountModule::Instance().SaveStruct("HOUSEDIC", saved);

    Restart();
    EXPECT_EQ(Residents(22002), (Ids{4001}));
    EXPECT_EQ(Residents(22003), (Ids{4002}));
    // Reads the entry from the store rather than asking the module, to show that the cleaning was
    // written back and not just done in memory.
    auto stored = KoroGame::AccountModule::Instance().LoadStruct<engine::OrderedDict<int, std::vector<int>>>(
        "HOUSEDIC");
    EXPECT_EQ(stored.At(22003), (Ids{4002})) << "and the cleaned lists are saved";
}

TEST_F(HouseModuleTest, ClearAllEmptiesAndSaves) {
    Roles().AddRole(4001);
    Houses().ClearAll();
    Restart();
    // Restart does not run SetUp again, so the houses registered there come back only if the save
    // still has them.
    EXPECT_TRUE(Houses().GetKeys().empty());
    // The emptied list is written as an entry of its own, so the key is present after clearing.
    EXPECT_NE(Saved("HOUSEDIC"), "");
}

}  // namespace
