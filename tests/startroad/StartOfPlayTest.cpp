/*
 * Seeds saved state under keys ending in a player id, logs that player in, and checks what the
 * start of play does with it. A player part-way through the guide is reset, the developer test
 * account is granted a full game, and other ids get nothing from that grant. The order of the
 * reset is observed from outside the game, by database triggers that number each write and a log
 * sink that notes where the reset begins. The remaining tests cover the slot an item id chooses
 * and the notices that follow a weapon change.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/OrderedDict.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "state/AdventureModule.h"
#include "state/BaseBoxBuildingModule.h"
#include "state/BuildingModule.h"
#include "state/DataModule.h"
#include "state/DecorationModule.h"
#include "state/EnemyModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/HighLevelAccount.h"
#include "state/HouseModule.h"
#include "state/ItemsModule.h"
#include "state/LogicModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "state/WeaponModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;
using KoroGame::ItemsModule;
using KoroGame::SlotModule;

// One entry is seeded for each of items, slots and buildings, so a count of zero afterwards comes
// from clearing and not from a player who never had anything. Both the live modules and the stored
// copies are checked, since a module emptied only in memory would bring its old state back at the
// next load.
TEST_F(StartRoadTest, TheStartOfPlayInTheGuideClearsTheTutorialPlayersState) {
    const std::string id = "tu";
    KoroFramework::DataTools::SaveInt("OPEN" + id, 1);
    KoroFramework::DataTools::SaveStruct("ITEMSDIC" + id, engine::OrderedDict<int, int>{{1, 50}});
    KoroFramework::DataTools::SaveStruct(
        "SLOTDIC" + id, engine::OrderedDict<int, SlotSeri>{{101, SlotSeri(101, 2, SlotType::planting)}});
    KoroFramework::DataTools::SaveStruct("BUILDINGDIC" + id, engine::OrderedDict<int, int>{{5, 1}});
    engine::OrderedDict<std::string, int> flags;
    // A step of 12 is inside the guide, whose last step waits for a value above 20.
    // SeedFinishedGuide uses 39 for the opposite case, a player whose state must survive.
    flags.Add("TU", 12);
    KoroFramework::DataTools::SaveStruct("LogicDict" + id, flags);
    LoadHome();
    Login(id);
    EXPECT_TRUE(Logs().Contains("新手引导清除数据"));
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(1), 0);
    EXPECT_EQ(SlotModule::Instance().GetSlotCount(), 0);
    // The flags are removed from the store and not saved empty, so the key itself must be gone.
    EXPECT_FALSE(Store().HasKey("LogicDict" + id)) << "the guide starts again from its first step";
    EXPECT_TRUE(KoroFramework::LogicModule::Instance().logicdict.Count() == 0);
    // Each cleared module saved its empty state.
    auto items = KoroFramework::DataTools::LoadStruct<engine::OrderedDict<int, int>>("ITEMSDIC" + id);
    EXPECT_EQ(items.Count(), 0);
    auto buildings = KoroFramework::DataTools::LoadStruct<engine::OrderedDict<int, int>>("BUILDINGDIC" + id);
    EXPECT_EQ(buildings.Count(), 0);
}

// Records every write of the store in a table of its own, through a trigger on a second
// connection, and marks where the reset begins: the write count when its log line comes.
class StoreWrites : public engine::LogSink {
  public:
    // Opens its own connection to the store's file. The triggers are part of the database schema,
    // not temporary to this connection, so they also fire for writes made through the store's
    // connection. The entries table has to exist by then, because a trigger can only be created on
    // an existing table.
    explicit StoreWrites(const std::filesystem::path& db) {
        sqlite3_open(db.c_str(), &db_);
        sqlite3_exec(
            db_,
            "CREATE TABLE writes (key TEXT);"
            "CREATE TRIGGER w_in AFTER INSERT ON entries BEGIN INSERT INTO writes VALUES (new.key); END;"
            "CREATE TRIGGER w_up AFTER UPDATE ON entries BEGIN INSERT INTO writes VALUES (new.key); END;"
            "CREATE TRIGGER w_del AFTER DELETE ON entries BEGIN INSERT INTO writes VALUES (old.key); END;",
            nullptr, nullptr, nullptr);
    }
    // The triggers live in the file and would go on recording after this connection closes, so
    // they are dropped first. The writes table stays behind with its rows.
    ~StoreWrites() override {
        sqlite3_exec(db_, "DROP TRIGGER w_in; DROP TRIGGER w_up; DROP TRIGGER w_del;", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db_);
    }
    void Write(const engine::LogEntry& entry) override {
        // The mark is the last row number at the moment the line is logged. With 7 writes recorded
        // so far it becomes 7, and the first write of the reset is row 8. Should the line come
        // again, the later mark replaces the earlier one.
        if (entry.text == "新手引导清除数据") mark_ = Count();
    }
    // The keys of `wanted` in the order of their first write after the mark.
    std::vector<std::string> FirstWritesAfterMark(const std::vector<std::string>& wanted) {
        std::vector<std::string> order;
        sqlite3_stmt* st = nullptr;
        // Strictly greater leaves out the write that the mark itself stands on, and ordering by
        // rowid gives the order in which the triggers fired.
        sqlite3_prepare_v2(db_, "SELECT key FROM writes WHERE rowid > ?1 ORDER BY rowid", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, mark_);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // Keys outside the wanted list and repeats are dropped. For wanted A and B, the writes
            // A, X, B, A give A, B. A wanted key that was not written is simply absent, which
            // makes the result differ from the expected list.
            if (std::find(wanted.begin(), wanted.end(), key) != wanted.end() &&
                std::find(order.begin(), order.end(), key) == order.end())
                order.push_back(key);
        }
        sqlite3_finalize(st);
        return order;
    }
    // Zero is a valid mark, meaning that nothing had been written when the line came; only -1
    // means that no line came.
    bool Marked() const { return mark_ >= 0; }

  private:
    sqlite3_int64 Count() {
        sqlite3_stmt* st = nullptr;
        // On an empty table max gives null, which coalesce turns into 0. Rows are only ever added
        // to this table, so the highest rowid equals the number of writes.
        sqlite3_prepare_v2(db_, "SELECT coalesce(max(rowid), 0) FROM writes", -1, &st, nullptr);
        sqlite3_int64 n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        return n;
    }
    sqlite3* db_ = nullptr;
    sqlite3_int64 mark_ = -1;
};

// The reset clears its eleven modules, each saving its empty state (the guide's flags are
// deleted), in its fixed order.
TEST_F(StartRoadTest, TheStartOfPlayResetClearsElevenModulesInItsOrder) {
    const std::string id = "tu";
    KoroFramework::DataTools::SaveInt("OPEN" + id, 1);
    engine::OrderedDict<std::string, int> flags;
    flags.Add("TU", 12);
    KoroFramework::DataTools::SaveStruct("LogicDict" + id, flags);
    // This list serves both as the filter and as the expected order. The guide's flags come last,
    // and their entry is recorded by the delete trigger, which notes the old key.
    const std::vector<std::string> expected = {std::string(KoroGame::BaseBoxBuildingModule::save) + id,
                                               std::string(KoroGame::SlotModule::save) + id,
                                               std::string(KoroGame::RoleModule::save) + id,
                                               std::string(KoroGame::BuildingModule::save) + id,
                                               std::string(KoroGame::AdventureModule::save) + id,
                                               std::string(KoroGame::TimerModule::save) + id,
                                               std::string(KoroGame::DataModule::save) + id,
                                               std::string(KoroGame::EnemyModule::save) + id,
                                               std::string(KoroGame::HouseModule::save) + id,
                                               std::string(KoroGame::ItemsModule::save) + id,
                                               "LogicDict" + id};
    // Created after the seeding, so the triggers are in place before the login and the seeding
    // saves are not among the recorded writes.
    auto writes = std::make_shared<StoreWrites>(Store().Path());
    engine::Log::AddSink(writes);
    LoadHome();
    Login(id);
    engine::Log::RemoveSink(writes);
    // Must come before the order is compared: with the mark still at -1, every recorded write
    // would count as part of the reset.
    ASSERT_TRUE(writes->Marked());
    EXPECT_EQ(writes->FirstWritesAfterMark(expected), expected);
}

// The cases sit on both sides of each border: 1099 is still a weapon and 1100 already a shield,
// 1199 still a shield and 1200 already a ring.
TEST(EquipSlotTest, TheItemIdChoosesThePigsSlot) {
    using S = ::Test::EquipSlot;
    const std::pair<int, S> cases[] = {{1001, S::weapon}, {1099, S::weapon}, {1100, S::shield},
                                       {1199, S::shield}, {1200, S::ring},   {1212, S::ring}};
    for (auto [item, slot] : cases)
        EXPECT_EQ(::Test::EquipSlotOf(item), slot) << item;
}

// The notice carries the pig's id first and the item's id second. Item 1101 lies in the shield
// range from 1100 to 1199, so it must end up in shieldID even though the notice speaks of a
// weapon.
TEST_F(StartRoadTest, ChangeRoleWeaponEquipsThePigAndTellsTheBars) {
    SeedFinishedGuide("u1");
    LoadHome();
    Login("u1");
    auto& roles = KoroGame::RoleModule::Instance();
    const int pig = 4001;
    roles.AddRole(pig);
    ASSERT_TRUE(roles.GetRole(pig));
    KoroGame::WeaponModule::Instance().AddWeapon(1101, 1);
    // Listening starts only after the pig and the item have been added, so notices from that
    // preparation cannot get into the expected list.
    NoticeLog notices({NoticeEnum::PLAYSOUND, NoticeEnum::UPDATEROLEBOX, NoticeEnum::RESORTWORKINGROLE});
    NoticeTool::Broadcast(NoticeEnum::CHANGERROLEWEAPON, engine::Args{engine::Box(pig), engine::Box(1101)});
    EXPECT_EQ(roles.GetRole(pig)->shieldID, 1101);
    EXPECT_EQ(notices.Names(), (std::vector<std::string>{"PLAYSOUND", "UPDATEROLEBOX", "RESORTWORKINGROLE"}));

    // Emptied so that the next check sees only what the incomplete broadcast causes.
    notices.Clear();
    NoticeTool::Broadcast(NoticeEnum::CHANGERROLEWEAPON, engine::Args{engine::Box(pig)});
    EXPECT_TRUE(notices.Names().empty()) << "a missing item id fails inside the bus's guard";
    EXPECT_NE(ErrorText().find("argument 1 missing"), std::string::npos);
}

// Switches the developer inputs on for each test and installs the account's set-up. The switch
// still counts at login time: a test below turns it off after the installation, and the login then
// grants nothing.
class HighLevelAccountTest : public StartRoadTest {
  protected:
    void SetUp() override {
        StartRoadTest::SetUp();
        SetDeveloperInputs(true);
        HighLevelAccount::Install();
    }
};

TEST_F(HighLevelAccountTest, TheTestAccountsFirstLoginGrantsTheWholeGame) {
    // The qualified name reaches the base fixture's login, which StartRoadTest::Login hides. The
    // hidden one would only broadcast the login notice, and no home scene is loaded here.
    GameTest::Login("QUARTZFOX");
    SlotModule& slots = SlotModule::Instance();
    EXPECT_EQ(slots.dic.At(1).slotType, SlotType::planting);
    EXPECT_EQ(slots.dic.At(22017).slotType, SlotType::building) << "a trading row noted as building";
    EXPECT_FALSE(slots.HaveKey(331)) << "a trading row without the building note";
    EXPECT_FALSE(slots.HaveKey(311)) << "a research box without the building note";
    EXPECT_FALSE(slots.HaveKey(22001)) << "the statuary is not a kind the set-up gives";

    ItemsModule& items = ItemsModule::Instance();
    EXPECT_EQ(items.GetItemsCount(11), HighLevelAccount::kItemCount);
    EXPECT_EQ(items.GetItemsCount(9), 0) << "item 9 is never granted";
    // Item 1 is granted twice, once as a currency and once as an ordinary item, so its count is
    // the sum of both amounts.
    EXPECT_EQ(items.GetItemsCount(1), HighLevelAccount::kCurrencyCount + HighLevelAccount::kItemCount);
    EXPECT_EQ(KoroGame::WeaponModule::Instance().GetWeaponCount(1001), 1);
    EXPECT_EQ(KoroGame::FertilizerFodderModule::Instance().GetCount(19001), 0) << "level 1 is not granted";
    EXPECT_EQ(KoroGame::FertilizerFodderModule::Instance().GetCount(19002), 1);
    EXPECT_EQ(KoroGame::DecorationModule::Instance().GetDecorationCount(23001),
              HighLevelAccount::kDecorationCount);
    EXPECT_FALSE(KoroFramework::LogicModule::Instance().IsInTU()) << "the guide counts as finished";
}

TEST_F(HighLevelAccountTest, ALaterLoginHoldingTheStatuaryAddsNothing) {
    GameTest::Login("QUARTZFOX");
    // The slot is added by hand to mark the set-up as done. The coins are read after the first
    // grant, so a second grant would show as a higher count.
    SlotModule::Instance().AddSlot(HighLevelAccount::kDoneSlot,
                                   SlotSeri(HighLevelAccount::kDoneSlot, 1, SlotType::building));
    const int coins = ItemsModule::Instance().GetItemsCount(1);
    GameTest::Login("QUARTZFOX");
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(1), coins);
}

// The ordinary id logs in while the developer inputs are on, the test id while they are off, so
// each condition is shown to be needed by itself. Since the first login adds no slot, the second
// count of zero still says something about the second login.
TEST_F(HighLevelAccountTest, OtherIdsAndTheTestIdWithoutDeveloperInputsGetNothing) {
    GameTest::Login("SOMEBODY");
    EXPECT_EQ(SlotModule::Instance().GetSlotCount(), 0);
    SetDeveloperInputs(false);
    GameTest::Login("QUARTZFOX");
    EXPECT_EQ(SlotModule::Instance().GetSlotCount(), 0);
    EXPECT_FALSE(KoroGame::AccountModule::Instance().IshighLevelAccount());
}

}  // namespace
}  // namespace startroad
