/*
 * Checks the life of a pig in RoleModule: joining, raising, equipping, spending stamina, working,
 * leaving and coming back. A pig is one shared record that moves between RoleModule and the
 * recycle store, while its equipment moves between the record and the weapon stock, so many tests
 * compare both sides. Refusals are checked by comparing the saved text before and after. The
 * numbers given to Join are power, intelligence, diligence and luck, in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Random.h"
#include "framework/NoticeTool.h"
#include "state/BookModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/LogicModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TaskModule.h"
#include "tables/FrameData.h"
#include "tests/state/roles/RolesTest.h"

namespace {

using engine::LogLevel;
using KoroGame::RoleSeri;
using snout::test::Ids;

// Adds a recorder for analytics events to the roles fixture, so that tests can see what a joining
// reports and that a repeated or refused one reports nothing.
class RoleModuleTest : public snout::test::RolesTest {
  protected:
    void SetUp() override {
        RolesTest::SetUp();
        // The sink keeps this fixture's address and outlives the test unless it is replaced, which
        // TearDown does.
        GameAnalyticsModule::SetSink(
            [this](const std::string& name, const GameAnalyticsModule::Properties& p) {
                std::vector<std::string> values;
                // Flattens the properties to key=value texts in the order they were sent, so one
                // comparison covers names, values and order.
                for (const auto& [key, value] : p)
                    values.push_back(key + "=" + value.Get<std::string>());
                events_.push_back({name, values});
            });
    }
    void TearDown() override {
        // Must come before the fixture goes; a later event would otherwise be written into a
        // destroyed events_.
        GameAnalyticsModule::SetSink({});
        RolesTest::TearDown();
    }

    struct Event {
        std::string name;
        std::vector<std::string> properties;
    };
    std::vector<Event> events_;
};

// ---- joining and leaving ----------------------------------------------------------------------

TEST_F(RoleModuleTest, ANewPigJoinsWithAFreshRecordAndIsReported) {
    // Fixes whatever the fresh record draws at random, so that the run can be repeated.
    engine::Random::Seed(11);
    Roles().AddRole(4003);
    ASSERT_TRUE(Roles().HaveKey(4003));
    auto pig = Roles().GetRole(4003);
    EXPECT_EQ(pig->roleID, 4003);
    // The sum of the four abilities: 18 + 13 + 15 + 13 = 59.
    EXPECT_EQ(Roles().GetAllAbility(4003), 18 + 13 + 15 + 13);
    EXPECT_EQ(Roles().GetRoleCount(), 1);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].name, "getrole");
    // The count is already 1, so the report goes out after the pig has been stored.
    EXPECT_EQ(events_[0].properties,
              (std::vector<std::string>{"getroleid=4003", "rolecountnow=1", "playtime=0"}));
    EXPECT_NE(Saved("ROLEDIC"), "");
}

TEST_F(RoleModuleTest, APigOwnedAlreadyKeepsItsRecordButTheJoinStillSaves) {
    auto first = Join(4003, 20, 12, 16, 11);
    // A mark on the record: a fresh one would not have exactly 33.
    first->pp = 33;
    // The second join changes nothing in the data, so a save could not be seen by comparing texts.
    // With the entry deleted, its return proves one.
    Store().DeleteKey("ROLEDICu1");
    Roles().AddRole(4003);
    EXPECT_EQ(Roles().GetRole(4003), first);
    EXPECT_EQ(Roles().GetRole(4003)->pp, 33);
    EXPECT_EQ(events_.size(), 1u) << "no second report";
    EXPECT_NE(Saved("ROLEDIC"), "") << "saved again";
}

TEST_F(RoleModuleTest, AnIdThatIsNoPigIsRefused) {
    // Makes sure there is a saved entry to compare with, although no pig has joined.
    Roles().SaveMessage();
    const std::string before = Saved("ROLEDIC");
    Roles().AddRole(4999);
    EXPECT_FALSE(Roles().HaveKey(4999));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "4999 is not a RoleData id"));
    EXPECT_EQ(Saved("ROLEDIC"), before);
    EXPECT_TRUE(events_.empty());
}

TEST_F(RoleModuleTest, ADismissedPigComesBackWithItsRecordAndEmptySlots) {
    auto pig = Join(4005, 24, 21, 22, 22);
    // One piece of each, so the stock is empty while the pig wears them and the count of 1 below
    // means that they came back.
    Stock().AddWeapon(1003, 1);
    Stock().AddWeapon(1101, 1);
    Stock().AddWeapon(1201, 1);
    Roles().SetWeapon(4005, 1003);
    Roles().SetShild(4005, 1101);
    Roles().SetRing(4005, 1201);
    Roles().UpgradePower_Extra(4005, 4);  // an extra of its own, not from the items
    Roles().SetWorkingPlace(4005, 181, RoleState::feeding);
    Roles().UsePP(4005, PPData::PPEnum::Trade);
    // 15 from weapon 1003 and 4 of the pig's own; the shield and the ring add no power.
    ASSERT_EQ(Roles().GetRole(4005)->power_Extra, 15 + 4);

    // Leaving does three things: the items go back to stock, their bonuses come off the record,
    // and the record itself moves to the recycle store.
    Roles().RemoveRole(4005);
    EXPECT_FALSE(Roles().HaveKey(4005));
    ASSERT_TRUE(Recycle().HaveKey(4005));
    EXPECT_EQ(Recycle().GetRole(4005), pig) << "the same record object";
    for (int item : {1003, 1101, 1201})
        EXPECT_EQ(Stock().GetWeaponCount(item), 1) << item << " is back in stock";

    // The stored record is preferred to a fresh one, and the pig is then held in one place again.
    Roles().AddRole(4005);
    EXPECT_FALSE(Recycle().HaveKey(4005)) << "the store lets it go";
    auto back = Roles().GetRole(4005);
    EXPECT_EQ(back, pig);
    EXPECT_EQ((Ids{back->weaponID, back->shieldID, back->ringID}), (Ids{0, 0, 0}));
    // 19 - 15 = 4: what the items gave is gone and the pig's own extra stays.
    EXPECT_EQ((Ids{back->power_Extra, back->intelligence_Extra, back->diligent_Extra, back->luck_Extra}),
              (Ids{4, 0, 0, 0}));
    EXPECT_EQ((Ids{back->power, back->intelligence, back->diligent, back->luck}), (Ids{24, 21, 22, 22}));
    // The maximum of 80 less the 10 for trade: neither leaving nor joining refills the stamina.
    EXPECT_EQ(back->pp, 80 - 10);
    // Work place and state are part of the record and survive the absence.
    EXPECT_EQ(back->woringPlaceID, 181);
    EXPECT_EQ(back->state, RoleState::feeding);

    // The same after a reload between leaving and joining again.
    Roles().RemoveRole(4005);
    Restart();
    Roles().AddRole(4005);
    // Compared by value, since the reload built a new object. The old one is still alive here
    // because pig shares ownership of it.
    EXPECT_EQ(*Roles().GetRole(4005), *pig);
}

TEST_F(RoleModuleTest, DismissingAPigNotOwnedChangesAndSavesNothing) {
    Join(4001, 17, 14, 18, 22);
    // Both saves are noted, because a dismissal normally changes both of them.
    const std::string roles = Saved("ROLEDIC");
    const std::string recycled = Saved("ROLERECYCLEDIC");
    Roles().RemoveRole(4002);
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "不存在角色4002"));
    EXPECT_EQ(Saved("ROLEDIC"), roles);
    EXPECT_EQ(Saved("ROLERECYCLEDIC"), recycled);
}

TEST_F(RoleModuleTest, OneRecordHeldByTwoModulesShowsEveryChangeToBoth) {
    auto pubRecord = std::make_shared<RoleSeri>(4008, 30, 36, 27, 38);
    // The store keeps the pointer it is given, so pubRecord and the store look at one object.
    Recycle().AddRole(4008, pubRecord);
    Recycle().GetRole(4008)->goodwill = 3;
    EXPECT_EQ(pubRecord->goodwill, 3);
    // Joining moves the same object on to RoleModule, so the raise from 38 to 40 reaches the first
    // holder too.
    Roles().AddRole(4008);
    Roles().UpgradeLuck(4008, 2);
    EXPECT_EQ(pubRecord->luck, 40) << "the pub's holder sees the raise";
}

// ---- attributes -------------------------------------------------------------------------------

TEST_F(RoleModuleTest, ARaiseStopsAtTheTablesCapAndThenIsRefused) {
    Join(4001, 54, 14, 18, 22);  // power cap 56
    // 54 + 5 = 59 is cut to the cap of 56; a raise that fits in part is granted in part.
    Roles().UpgradePower(4001, 5);
    EXPECT_EQ(Roles().GetRole(4001)->power, 56);
    EXPECT_TRUE(Logs().Contains("角色4001的属性power已提升到56"));
    EXPECT_TRUE(Roles().PowerIsMax(4001));
    EXPECT_FALSE(Roles().LuckIsMax(4001));

    const std::string before = Saved("ROLEDIC");
    // At the cap there is nothing left to grant, so the call logs and returns the record
    // untouched.
    Roles().UpgradePower(4001, 1);
    EXPECT_TRUE(Logs().Contains("角色4001的属性power已到最大值"));
    EXPECT_EQ(Roles().GetRole(4001)->power, 56);
    EXPECT_EQ(Saved("ROLEDIC"), before) << "a refused raise saves nothing";
}

TEST_F(RoleModuleTest, ABookRaisesItsAttributeAndIsUsedUpAlsoAtTheCap) {
    Join(4001, 17, 14, 57, 22);                         // diligence 57 of 72
    KoroGame::BookModule::Instance().AddBook(7011, 2);  // diligence +10
    engine::Args opened;
    int refreshes = 0;
    // Both listeners write to locals of this test and must not be called after it ends. Opened
    // holds just the last window asked for.
    auto frames = KoroFramework::NoticeCall::Bind(this, [&](NoticeEnum, engine::Args& a) { opened = a; });
    auto boxes = KoroFramework::NoticeCall::Bind(&refreshes, [&](NoticeEnum, engine::Args&) { ++refreshes; });
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, frames);
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::UPDATEROLEBOX, boxes);

    // One call does it all: it takes the book, raises the ability, opens the class window and
    // refreshes the role boxes.
    Roles().GetBook(4001, 7011);
    EXPECT_EQ(Roles().GetRole(4001)->diligent, 67);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].Get<FrameData::FrameEnum>(), FrameData::FrameEnum::UI_ClassPig);
    EXPECT_EQ(opened[1].Get<int>(), 4001);
    EXPECT_EQ(opened[2].Get<int>(), 7011);
    // Diligence reads 57 here while the record already has 67, so the numbers must be taken before
    // the raise.
    EXPECT_EQ(opened[3].Get<std::vector<int>>(), (Ids{17, 14, 57, 22})) << "the numbers before";
    EXPECT_EQ(refreshes, 1);

    // 67 + 10 = 77 is cut to 72, and the whole book is gone all the same.
    Roles().GetBook(4001, 7011);
    // Already at the cap, so this large raise has no effect and leaves the books alone.
    Roles().UpgradeDiligent(4001, 100);
    EXPECT_EQ(Roles().GetRole(4001)->diligent, 72);
    EXPECT_EQ(KoroGame::BookModule::Instance().GetBookCount(7011), 0) << "both books are used up";

    // No book left: refused, nothing opens.
    opened.clear();
    Roles().GetBook(4001, 7011);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "book 7011 is not held"));
    EXPECT_TRUE(opened.empty());
    // One refresh for each of the two books used; neither the refused raise nor the missing book
    // adds one.
    EXPECT_EQ(refreshes, 2);
}

// ---- equipment --------------------------------------------------------------------------------

TEST_F(RoleModuleTest, EquippingOverAnotherItemSwapsBonusesAndStock) {
    Join(4001, 17, 14, 18, 22);
    // The four numbers are the bonuses to power, intelligence, diligence and luck.
    Stock().AddWeapon(1001, 1);  // 9 0 2 1
    Stock().AddWeapon(1003, 2);  // 15 0 4 2
    Roles().SetWeapon(4001, 1001);
    EXPECT_TRUE(Logs().Contains("角色4001装备武器1001"));
    // The last piece leaves the stock altogether, so the key goes too and not just the count.
    EXPECT_FALSE(Stock().HaveKey(1001));

    // The old weapon must come off first: its 9 0 2 1 is taken away before 15 0 4 2 is added.
    // Without that the power extra would read 24.
    Roles().SetWeapon(4001, 1003);
    auto pig = Roles().GetRole(4001);
    EXPECT_EQ(pig->weaponID, 1003);
    EXPECT_EQ((Ids{pig->power_Extra, pig->intelligence_Extra, pig->diligent_Extra, pig->luck_Extra}),
              (Ids{15, 0, 4, 2}));
    EXPECT_EQ(Stock().GetWeaponCount(1001), 1);
    EXPECT_EQ(Stock().GetWeaponCount(1003), 1);
    EXPECT_TRUE(Logs().Contains("角色4001卸下武器1001"));

    // The worn item counts as available: equipping it again with none left in stock works.
    Roles().SetRing(4001, 1003);
    // Both pieces of 1003 are now worn, one as weapon and one as ring, so the stock is at 0. The
    // call still works, because the ring being replaced counts as a piece at hand.
    Roles().SetRing(4001, 1003);
    EXPECT_EQ(pig->ringID, 1003);
    EXPECT_EQ(Stock().GetWeaponCount(1003), 0);
    // 15 from the weapon and 15 from the ring; equipping the ring a second time does not add a
    // third.
    EXPECT_EQ(pig->power_Extra, 30);

    Roles().FreeWeapon(4001);
    Roles().FreeRing(4001);
    Roles().FreeShild(4001);  // empty: nothing
    EXPECT_EQ((Ids{pig->power_Extra, pig->intelligence_Extra, pig->diligent_Extra, pig->luck_Extra}),
              (Ids{0, 0, 0, 0}));
    // Both pieces are back, so no piece was lost or doubled in the swaps.
    EXPECT_EQ(Stock().GetWeaponCount(1003), 2);
}

// Task 10110 asks for three weapons collected: a piece coming back from a pig is no new piece.
TEST_F(RoleModuleTest, TakingAWeaponOffAPigIsNoWeaponCollected) {
    Join(4001, 17, 14, 18, 22);
    auto& tasks = KoroGame::TaskModule::Instance();
    // The task is taken before the weapon arrives, so that the one real piece counts towards it.
    tasks.AddTask(10110);
    Stock().AddWeapon(1001, 1);
    EXPECT_EQ(tasks.GetProgressNow(10110), 1);
    // Three rounds would be enough to finish the task: with each return counted, the progress
    // would reach 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        Roles().SetWeapon(4001, 1001);
        Roles().FreeWeapon(4001);
    }
    EXPECT_EQ(Stock().GetWeaponCount(1001), 1);
    EXPECT_EQ(tasks.GetProgressNow(10110), 1) << "equipping and taking off counted as collecting";
    EXPECT_FALSE(tasks.TaskIsCompleted(10110));
}

TEST_F(RoleModuleTest, EquipRequestsThatCannotBeMetChangeNothing) {
    Join(4001, 17, 14, 18, 22);
    Stock().AddWeapon(1001, 1);
    Roles().SetWeapon(4001, 1001);
    // In stock for the row with the unowned pig, so that this row can fail for the pig alone and
    // not for a missing item.
    Stock().AddWeapon(1102, 1);
    struct Case {
        const char* what;
        int roleID;
        int itemID;
        const char* log;
    };
    const Case cases[] = {
        {"an item not in stock", 4001, 1003, "item 1003 is not in stock"},
        {"an item never held, over a worn one", 4001, 1005, "item 1005 is not in stock"},
        {"a pig not owned", 4002, 1102, "pig 4002 is not owned"},
        {"an id that is no item", 4001, 1500, "item 1500 has no WeaponData row"},
    };
    for (const Case& c : cases) {
        const std::string roles = Saved("ROLEDIC");
        const std::string stock = Saved("WEAPONDIC");
        // A copy, not the pointer: the module's record is shared, and a change to it would show on
        // both sides of the comparison.
        const RoleSeri before = *Roles().GetRole(4001);
        // The rows share one log, and two of them look for similar texts, so each starts with an
        // empty one.
        Logs().Clear();
        // Each request goes to two slots: the weapon slot, where 1001 is worn and must stay, and
        // the empty shield slot.
        Roles().SetWeapon(c.roleID, c.itemID);
        Roles().SetShild(c.roleID, c.itemID);
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.log)) << c.what;
        EXPECT_EQ(*Roles().GetRole(4001), before) << c.what;
        EXPECT_EQ(Saved("ROLEDIC"), roles) << c.what;
        EXPECT_EQ(Saved("WEAPONDIC"), stock) << c.what;
    }
    EXPECT_EQ(Stock().GetWeaponCount(1102), 1);
    EXPECT_FALSE(Roles().HaveKey(4002));
}

// ---- stamina ----------------------------------------------------------------------------------

TEST_F(RoleModuleTest, StaminaIsSpentWithoutFloorAndRefilledUpToTheMaximum) {
    Join(4001, 17, 14, 18, 22);  // PP 70
    EXPECT_TRUE(Roles().CanStartWork(4001, PPData::PPEnum::Technology));
    // 5 times 15 is 75 out of 70, which leaves -5. UsePP does not stop at zero; CanStartWork is
    // the check to make beforehand.
    for (int i = 0; i < 5; ++i)
        Roles().UsePP(4001, PPData::PPEnum::Technology);  // 15 each
    EXPECT_EQ(Roles().GetPP(4001), -5);
    EXPECT_FALSE(Roles().CanStartWork(4001, PPData::PPEnum::Farm));

    // The refill starts from the debt: -5 + 50 = 45.
    Roles().AddPP(4001, 50);
    EXPECT_EQ(Roles().GetPP(4001), 45);
    // Adding to all pigs obeys the same limit: 45 + 1000 is cut to 70.
    Roles().AllPigAddPP(1000);
    EXPECT_EQ(Roles().GetPP(4001), 70);

    // A maximum that fell (the decorations' bonus went) lowers the stamina at the next read.
    Roles().GetRole(4001)->pp = 75;
    // 75 was written straight into the record, above the maximum of 70, to stand for a maximum
    // that has fallen.
    EXPECT_EQ(Roles().GetPP_Max(4001), 70);
    EXPECT_EQ(Roles().GetPP(4001), 70);

    // Pigs not owned: nothing, and 0.
    Roles().AddPP(4002, 10);
    Roles().UsePP(4002, PPData::PPEnum::Farm);
    // 0 is also a value that an owned pig can have, so ask HaveKey where the difference matters.
    EXPECT_EQ(Roles().GetPP(4002), 0);
    EXPECT_EQ(Roles().GetPP_Max(4002), 0);
    EXPECT_FALSE(Roles().CanStartWork(4002, PPData::PPEnum::Farm));
}

// ---- work -------------------------------------------------------------------------------------

TEST_F(RoleModuleTest, WorkPlacesListAndFreeTheirPigs) {
    Join(4001, 17, 14, 18, 22);
    Join(4002, 17, 21, 12, 20);
    Join(4003, 18, 13, 15, 13);
    // 4003 is sent before 4001, so the list below shows that the order is that of the pigs and not
    // of the assignments.
    Roles().SetWorkingPlace(4003, 231, RoleState::fighting);
    Roles().SetWorkingPlace(4001, 231, RoleState::fighting);
    Roles().SetWorkingPlace(4002, 121, RoleState::planting);
    EXPECT_EQ(Roles().GetWokringRole(231), (Ids{4001, 4003})) << "in the pigs' order";
    EXPECT_TRUE(Roles().HaveWorkingRole(121));
    EXPECT_FALSE(Roles().RoleIsIdle(4002));

    // Frees both pigs of this place at once; 4002 at place 121 keeps its work, as the checks after
    // the restart show.
    Roles().FreeWorkingPlace(231);
    EXPECT_FALSE(Roles().HaveWorkingRole(231));
    // Place 0 means no work, so asking for it lists the pigs without a place.
    EXPECT_EQ(Roles().GetWokringRole(0), (Ids{4001, 4003}));
    EXPECT_TRUE(Roles().RoleIsIdle(4001));
    Restart();
    EXPECT_EQ(Roles().GetRole(4002)->woringPlaceID, 121);
    EXPECT_EQ(Roles().GetRole(4002)->state, RoleState::planting);
}

TEST_F(RoleModuleTest, WorkForAPigNotOwnedIsRefusedAPlaceWithoutASlotRowIsSetAndSaid) {
    Join(4001, 17, 14, 18, 22);
    Roles().SetWorkingPlace(4001, 999, RoleState::planting);
    // A place without a row brings a warning and no refusal: place and state are set and saved as
    // for any other.
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "work place 999 has no SlotData row"));
    EXPECT_EQ(Roles().GetRole(4001)->woringPlaceID, 999);
    EXPECT_EQ(Roles().GetRole(4001)->state, RoleState::planting);
    Restart();
    EXPECT_EQ(Roles().GetRole(4001)->woringPlaceID, 999) << "saved";
    Roles().FreeRole(4001);
    // Noted after FreeRole has changed the pig, so that the comparison covers just the two refused
    // calls.
    const std::string before = Saved("ROLEDIC");

    Roles().SetWorkingPlace(4002, 121, RoleState::planting);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "存工作状态失败"));
    Roles().FreeRole(4002);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "释放猪猪失败"));
    EXPECT_FALSE(Roles().HaveKey(4002));
    // Equal texts show that the content is unchanged; they do not rule out that it was written
    // again.
    EXPECT_EQ(Saved("ROLEDIC"), before) << "the unchanged pigs only";
}

// ---- lists ------------------------------------------------------------------------------------

TEST_F(RoleModuleTest, IdlePigsComeByAbilityOnceTheGuideIsOverOtherStatesInTheirOrder) {
    Join(4001, 10, 10, 10, 10);  // 40
    Join(4002, 20, 10, 10, 10);  // 50
    Join(4003, 10, 10, 10, 10);  // 40, after 4001
    Join(4004, 30, 10, 10, 10);  // 60
    Join(4005, 10, 10, 10, 10);
    Join(4006, 10, 10, 10, 10);
    // Work is given in falling id order, so a list in order of assignment would look different
    // from one in the pigs' order.
    Roles().SetWorkingPlace(4006, 121, RoleState::planting);
    Roles().SetWorkingPlace(4005, 341, RoleState::bookMaking);
    Roles().SetWorkingPlace(4004, 122, RoleState::planting);

    EXPECT_EQ(Roles().FindAllRole(RoleState::idle), (Ids{4001, 4002, 4003})) << "the guide runs";
    KoroFramework::LogicModule::Instance().logicdict.Set("TU", 39);  // past the guide's last step
    // 4002 leads with 50; 4001 and 4003 tie at 40 and keep the order they joined in.
    EXPECT_EQ(Roles().FindAllRole(RoleState::idle), (Ids{4002, 4001, 4003}));
    EXPECT_EQ(Roles().FindAllRole(RoleState::planting), (Ids{4004, 4006})) << "not sorted";
    // Grouped by state: the sorted idle pigs first, then 4005 at its books, then the planters in
    // the pigs' order.
    EXPECT_EQ(Roles().FindAllRoleByState(), (Ids{4002, 4001, 4003, 4005, 4004, 4006}));
    EXPECT_TRUE(Roles().FindAllRole(RoleState::mining).empty());
}

TEST_F(RoleModuleTest, SortByAbilityMovesEveryPigOnceAlsoAtZeroAndBelow) {
    Join(4001, 0, 0, 0, 0);
    Join(4002, -3, 0, 0, 0);
    Join(4003, 1, 0, 0, 0);
    // The sums are -3, 0, 1 and 0 in this order. Zero and negative sums are included because a
    // search that starts its maximum at 0 would miss them.
    std::vector<int> l{4002, 4001, 4003, 4009};  // 4009 is not owned and counts 0
    // 4001 and 4009 tie at 0 and keep their order from the input.
    EXPECT_EQ(Roles().SortByAbility(l), (Ids{4003, 4001, 4009, 4002}));
    // The list is passed by reference and used up, so a caller who still needs it must hand in a
    // copy.
    EXPECT_TRUE(l.empty());
}

TEST_F(RoleModuleTest, FreePigsAreTheUnownedRowsUpToThePotential) {
    Join(4002, 17, 21, 12, 20);
    Join(4006, 22, 28, 21, 29);
    // 4002 has joined and is left out; the rest come in row order.
    EXPECT_EQ(Roles().GetFreeRoles(1), (Ids{4001, 4003, 4004}));
    // The argument is an upper limit, not a match: the rows found for 1 are here again. 4006 is
    // missing because it is owned.
    EXPECT_EQ(Roles().GetFreeRoles(2), (Ids{4001, 4003, 4004, 4005, 4007, 4015, 4016}));
    EXPECT_TRUE(Roles().GetFreeRoles(0).empty());
    EXPECT_EQ(Roles().GetFreeRoles(5).size(), 20u);
}

// ---- the save ---------------------------------------------------------------------------------

TEST_F(RoleModuleTest, ThePigsReadBackEqualAfterARestartInTheirOrder) {
    engine::Random::Seed(3);
    for (int id : {4001, 4002, 4003, 4004})
        Roles().AddRole(id);
    // Leaves a gap in the middle, so that the order after the reload is more than rising ids.
    Roles().RemoveRole(4002);
    Roles().AddRole(4010);  // takes the place 4002 left
    Stock().AddWeapon(1104, 1);
    // The next three calls give equipment, work and spent stamina to different pigs, so the
    // comparison covers more than fresh records.
    Roles().SetShild(4003, 1104);
    Roles().SetWorkingPlace(4004, 22009, RoleState::forging);
    Roles().UsePP(4001, PPData::PPEnum::Mining);
    std::vector<RoleSeri> before;
    // Copies the records by value in key order: pointers would say nothing after the restart,
    // which builds new objects.
    for (int id : Roles().GetKeys())
        before.push_back(*Roles().GetRole(id));

    Restart();
    // 4010 stands second, where 4002 was, so the save must keep the order of the entries as well
    // as their content.
    EXPECT_EQ(Roles().GetKeys(), (Ids{4001, 4010, 4003, 4004}));
    std::vector<RoleSeri> after;
    for (int id : Roles().GetKeys())
        after.push_back(*Roles().GetRole(id));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Recycle().HaveKey(4002)) << "the departed pig is kept across the reload";
}

TEST_F(RoleModuleTest, ClearAllEmptiesAndSavesTheEmptyPigs) {
    Join(4001, 17, 14, 18, 22);
    Roles().ClearAll();
    // Without a save in ClearAll, 4001 would come back here.
    Restart();
    EXPECT_EQ(Roles().GetRoleCount(), 0);
    // An empty set of pigs is still written as an entry, so the key does not vanish from the
    // store.
    EXPECT_NE(Saved("ROLEDIC"), "");
}

}  // namespace
