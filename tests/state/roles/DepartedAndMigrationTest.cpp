/*
 * Checks how pig data outside the main list is kept: the store of departed pigs, broken entries in
 * a save, the move of old work places into the pig records, and the hired and walking lists. The
 * tests often write a save entry themselves and then call Restart, which drops the modules so that
 * the next access loads from the store. Saved keys end in the account name, so a test that goes to
 * Store() directly adds u1, while AccountModule takes the bare name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/HiredRoleModule.h"
#include "state/RoleRecycleModule.h"
#include "state/WalkingRoleModule.h"
#include "state/WorkingPlaceModule.h"
#include "tests/state/roles/RolesTest.h"

namespace {

using engine::LogLevel;
using KoroGame::RoleSeri;
using snout::test::Ids;
using Places = engine::OrderedDict<int, std::vector<int>>;

class DepartedPigsTest : public snout::test::RolesTest {};

TEST_F(DepartedPigsTest, TheStoreKeepsTheFirstRecordOfAPig) {
    auto first = std::make_shared<RoleSeri>(4003, 20, 12, 16, 11);
    Recycle().AddRole(4003, first);
    EXPECT_TRUE(Logs().Contains("角色回收新增角色4003"));
    // The second record differs in all four abilities, and the pointer comparison below shows that
    // the first object itself is kept, not a copy or a mixture.
    Recycle().AddRole(4003, std::make_shared<RoleSeri>(4003, 1, 1, 1, 1));
    EXPECT_TRUE(Logs().Contains("角色回收已存在角色ID4003"));
    EXPECT_EQ(Recycle().GetRole(4003), first);

    // Reading or removing a pig that is not in the store is allowed: it logs, and the read gives
    // null.
    EXPECT_EQ(Recycle().GetRole(4004), nullptr);
    EXPECT_TRUE(Logs().Contains("回收角色里无角色4004"));
    Recycle().RemoveRole(4004);
    EXPECT_TRUE(Logs().Contains("角色回收不存在角色4004"));

    // A null record is turned away before anything is written, so the saved text must match this
    // snapshot.
    const std::string before = Saved("ROLERECYCLEDIC");
    Recycle().AddRole(4005, nullptr);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "no record given for pig 4005"));
    EXPECT_FALSE(Recycle().HaveKey(4005));
    EXPECT_EQ(Saved("ROLERECYCLEDIC"), before);

    Restart();
    // Compared by value, because the reload builds a new object; the pointer comparison above
    // holds within one run only.
    EXPECT_EQ(*Recycle().GetRole(4003), *first);
    Recycle().ClearAll();
    Restart();
    EXPECT_TRUE(Recycle().HaveKey(4003)) << "ClearAll empties memory only";
}

TEST_F(DepartedPigsTest, ASavedEntryWithoutARecordIsDroppedWithALog) {
    // Written past RoleModule in the shape of its own save, to get an entry with a null record
    // into the store.
    engine::OrderedDict<int, std::shared_ptr<RoleSeri>> saved;
    saved.Add(4001, std::make_shared<RoleSeri>(4001, 17, 14, 18, 22));
    saved.Add(4002, nullptr);
    KoroGame::AccountModule::Instance().SaveStruct("ROLEDIC", saved);
    Restart();
    // The broken entry costs just itself: 4001 from the same save still loads.
    EXPECT_EQ(Roles().GetKeys(), (Ids{4001}));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "the saved pig 4002 has no record"));
}

class MigrationTest : public snout::test::RolesTest {};

TEST_F(MigrationTest, AnOldSavesWorkPlacesMoveIntoThePigRecordsOnce) {
    for (int id : {4001, 4002, 4003})
        Roles().AddRole(id);
    // Gives the pig a state before the move, so that the check below can tell a kept state from
    // one set by the migration.
    Roles().ChangeRoleState(4002, RoleState::planting);
    // The old layout maps a work place to its pigs; the new one keeps the place in each pig's
    // record.
    Places old;
    old.Add(121, {4002, 4009});  // 4009 is not owned
    old.Add(33, {4001});
    old.Add(122, {4001});  // listed twice: the later place wins
    KoroGame::AccountModule::Instance().SaveStruct("WORKINGPLACEDIC", old);

    Restart();
    // Asking for the instance is enough to run the migration; no further call is needed.
    KoroGame::WorkingPlaceModule::Instance();
    EXPECT_EQ(Roles().GetRole(4002)->woringPlaceID, 121);
    EXPECT_EQ(Roles().GetRole(4002)->state, RoleState::planting) << "the pig keeps its state";
    EXPECT_EQ(Roles().GetRole(4001)->woringPlaceID, 122);
    EXPECT_EQ(Roles().GetRole(4003)->woringPlaceID, 0);
    // An unowned id in the old lists must not create a pig.
    EXPECT_FALSE(Roles().HaveKey(4009));
    // Removing the old entry is what makes the move happen once.
    EXPECT_FALSE(Store().HasKey("WORKINGPLACEDICu1"));

    // The start of play runs it again: nothing left to do.
    Roles().FreeRole(4001);
    // Pig 4001 was freed just before. If the old lists were applied again, it would be back at 122
    // instead of 0.
    KoroGame::WorkingPlaceModule::Instance().Init();
    EXPECT_EQ(Roles().GetRole(4001)->woringPlaceID, 0);
    EXPECT_FALSE(Store().HasKey("WORKINGPLACEDICu1"));
}

TEST_F(MigrationTest, AnUnreadableOldEntryIsKeptAsideAndNotTriedAgain) {
    // Written raw to the store, so that the text is not a structure the module can load.
    Store().SetString("WORKINGPLACEDICu1", "not a saved structure");
    KoroGame::WorkingPlaceModule::Instance();
    EXPECT_FALSE(Store().HasKey("WORKINGPLACEDICu1"));
    // The old text moves to a second key unchanged, so nothing is lost, and the emptied first key
    // keeps the next start from trying again.
    EXPECT_EQ(Store().GetString("WORKINGPLACEDICu1.unreadable"), "not a saved structure");
    EXPECT_GE(Logs().Count(LogLevel::Error), 1);
}

TEST_F(MigrationTest, HiredAndWalkingPigsAreSetsOfIds) {
    auto& hired = KoroGame::HiredRoleModule::Instance();
    hired.AddHiredRole(4001);
    hired.AddHiredRole(4001);
    EXPECT_TRUE(Logs().Contains("已存在角色ID4001"));
    hired.RemoveRole(4001);
    Restart();
    // Instance() is asked anew because Restart drops the modules and the earlier reference belongs
    // to the old one. The pig is listed although it was removed before the restart, so a removal
    // here cannot be relied on to outlast a reload.
    EXPECT_TRUE(KoroGame::HiredRoleModule::Instance().HaveKey(4001));
    // The value stays 1 after two adds: the dictionary serves as a set, not as a counter.
    EXPECT_EQ(KoroGame::HiredRoleModule::Instance().dic.At(4001), 1);

    auto& walking = KoroGame::WalkingRoleModule::Instance();
    walking.AddWalkingRole(4001);
    walking.AddWalkingRole(4001);
    walking.AddWalkingRole(4002);
    // One removal undoes both adds, and removing 4003, which was not added, is harmless.
    walking.RemoveWalkingRole(4001);
    walking.RemoveWalkingRole(4003);
    EXPECT_FALSE(walking.IsWalking(4001));
    EXPECT_TRUE(walking.IsWalking(4002));
    Restart();
    EXPECT_FALSE(KoroGame::WalkingRoleModule::Instance().IsWalking(4002)) << "not saved";
}

}  // namespace
