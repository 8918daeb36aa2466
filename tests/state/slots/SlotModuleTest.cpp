/*
 * Drives the slot, building, plot and decoration modules and checks each change in memory, in the
 * saved text, and in the logs, notices and analytics events it sends out. The fixture puts the
 * table rows and an event recorder in place before it logs in, so the modules start with both. A
 * restart within a test makes the next read come from the save, which separates saved changes from
 * those held in memory only. Module references taken before a restart are not used after it; the
 * tests ask for the instance again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AccountModule.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "state/BaseBoxBuildingModule.h"
#include "state/BaseBoxDecorationModule.h"
#include "state/BuildingModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/SlotModule.h"
#include "tables/DecorationData.h"
#include "tables/NumValueData.h"
#include "tables/RootModule.h"
#include "tables/SlotData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using KoroGame::BaseBoxBuildingModule;
using KoroGame::BaseBoxDecorationModule;
using KoroGame::BuildingModule;
using KoroGame::SlotModule;

// The type text given here is what an unlock or upgrade event reports as "slottype", apart from
// the SlotType value the slot itself carries.
SlotData SlotRow(int id, std::string type) {
    SlotData row;
    row.SlotID = id;
    row.Type = std::move(type);
    return row;
}

// Only the id and the beauty are set, because the stamina bonus is worked out from the sum of the
// beauty values.
DecorationData Decoration(int id, int beauty) {
    DecorationData row;
    row.ID = id;
    row.BeautyValue = beauty;
    return row;
}

// The one number row the decoration test needs: the most stamina that decorations can add. With 5,
// a beauty of 60 still gives 5 and not 6.
NumValueData MaxPPAdd(int value) {
    NumValueData row;
    row.NumValueType = NumValueData::NumValueEnum::MaxPPAdd;
    row.Value = value;
    return row;
}

// The properties stay in a vector, in the order the sink walks them, so a comparison with Props
// checks their order as well as their text.
struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
};

// Slot, building and plot modules over a few table rows, with the analytics events recorded.
class SlotsTest : public snout::test::TableTest {
  protected:
    // The rows and the sink come before Login. The tests count events from zero, so the login must
    // not report any of its own.
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteBlob<SlotData>({SlotRow(301, "planting"), SlotRow(302, "planting"), SlotRow(22001, "statuary")});
        WriteBlob<DecorationData>(
            {Decoration(23001, 7), Decoration(23002, 8), Decoration(23003, 20), Decoration(23004, 25)});
        WriteBlob<NumValueData>({MaxPPAdd(5)});
        GameAnalyticsModule::SetSink(
            [this](const std::string& name, const GameAnalyticsModule::Properties& p) {
                Event e{name, {}};
                // Values are read as strings, which is why a level is expected as "3" and not as
                // the number 3.
                for (const auto& [key, value] : p)
                    e.properties.emplace_back(key, value.Get<std::string>());
                events_.push_back(std::move(e));
            });
        Login();
    }
    void TearDown() override {
        // The sink captured this fixture, so it must be replaced before the fixture is destroyed,
        // or a later event would be written through a dangling pointer.
        GameAnalyticsModule::SetSink({});
        TableTest::TearDown();
    }
    static SlotModule& Slots() { return SlotModule::Instance(); }

    std::vector<Event> events_;
};

using Props = std::vector<std::pair<std::string, std::string>>;

TEST_F(SlotsTest, AddSlotUnlocksOnceAndReportsTheUnlock) {
    Slots().AddSlot(301, SlotSeri(301, 1, SlotType::planting));
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].name, "slot_unlock");
    EXPECT_EQ(events_[0].properties, (Props{{"slotid", "301"}, {"slottype", "planting"}}));

    // Raising the slot to level 2 first makes an overwrite visible: the duplicate below carries
    // level 1 and another type.
    Slots().UpgradeSlotLevel(301);
    // The store is read directly here, so the key carries the "u1" ending that LoadStruct does
    // without.
    const std::string before = Store().GetString("SLOTDICu1");
    Slots().AddSlot(301, SlotSeri(301, 1, SlotType::fishing));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "已存在槽301"));
    EXPECT_EQ(Slots().GetSlotLevel(301), 2) << "the stored slot is kept";
    EXPECT_EQ(Slots().dic.At(301).slotType, SlotType::planting);
    EXPECT_EQ(Store().GetString("SLOTDICu1"), before);
    // The two events are the unlock and the upgrade.
    EXPECT_EQ(events_.size(), 2u) << "a duplicate reports nothing";
}

TEST_F(SlotsTest, ASlotWithoutATableRowIsStoredWithAnEmptyTypeText) {
    // No table row exists for 999. The slot says building but the event's type text is empty,
    // which shows that the text comes from the table and not from the slot.
    Slots().AddSlot(999, SlotSeri(999, 1, SlotType::building));
    EXPECT_TRUE(Slots().HaveKey(999));
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].properties, (Props{{"slotid", "999"}, {"slottype", ""}}));
}

TEST_F(SlotsTest, UpgradeRaisesTheLevelBroadcastsAndIsSavedFirst) {
    Slots().AddSlot(301, SlotSeri(301, 2, SlotType::planting));
    std::vector<int> heard;
    // Both start at -1, so a listener that was never called cannot pass for one that saw level 3.
    int levelSeen = -1;
    int savedLevelSeen = -1;
    // Reading memory and store from inside the notice pins the order of an upgrade: raise the
    // level, save, then broadcast. A save made after the broadcast would leave 2 in
    // savedLevelSeen.
    auto listener = KoroFramework::NoticeCall::Bind(this, [&](NoticeEnum, engine::Args& args) {
        heard.push_back(engine::Arg<int>(args, 0));
        levelSeen = Slots().GetSlotLevel(301);
        // This decodes the saved dictionary afresh and does not ask the module, whose memory would
        // show 3 whether or not it was saved.
        savedLevelSeen = KoroGame::AccountModule::Instance()
                             .LoadStruct<engine::OrderedDict<int, SlotSeri>>("SLOTDIC")
                             .At(301)
                             .level;
    });
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::UPGRADEBUILDING, listener);

    Slots().UpgradeSlotLevel(301);
    EXPECT_EQ(heard, (std::vector<int>{301}));
    EXPECT_EQ(levelSeen, 3) << "listeners see the new level";
    EXPECT_EQ(savedLevelSeen, 3) << "and it is in the store already";
    EXPECT_EQ(Slots().GetSlotLevel(301), 3);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[1].name, "slotupgrade");
    EXPECT_EQ(events_[1].properties,
              (Props{{"slotid", "301"}, {"slottype", "planting"}, {"slotlevel", "3"}}));

    // A slot not unlocked: nothing changes and nothing is told.
    Slots().UpgradeSlotLevel(302);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(Slots().HaveKey(302));
    EXPECT_EQ(Slots().GetSlotLevel(302), 0);
    // The listener refers to local variables of this test, so it has to be unregistered before
    // they go out of scope.
    KoroFramework::NoticeTool::UnRegisterNotice(NoticeEnum::UPGRADEBUILDING, listener);

    Restart();
    EXPECT_EQ(Slots().GetSlotLevel(301), 3);
}

TEST_F(SlotsTest, OtherIdNeedsAnUnlockedSlot) {
    Slots().AddSlot(301, SlotSeri(301, 1, SlotType::planting));
    Slots().ChangeOtherID(301, 5001);
    const std::string before = Store().GetString("SLOTDICu1");
    // Slot 777 was never added. The call must neither create an entry for it nor write the store,
    // hence the comparison with the text saved before.
    Slots().ChangeOtherID(777, 5002);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "slot 777 is not unlocked"));
    EXPECT_EQ(Store().GetString("SLOTDICu1"), before);
    Restart();
    EXPECT_EQ(Slots().dic.At(301).otherID, 5001);
    EXPECT_FALSE(Slots().HaveKey(777));
}

TEST_F(SlotsTest, CountsAndListsFollowDictionaryOrderAcrossARestart) {
    Slots().AddSlot(301, SlotSeri(301, 1, SlotType::planting));
    Slots().AddSlot(401, SlotSeri(401, 1, SlotType::kitchen));
    Slots().AddSlot(302, SlotSeri(302, 1, SlotType::planting));
    Slots().AddSlot(501, SlotSeri(501, 1, SlotType::trading));
    // Removing 401 leaves its place in the dictionary free, and the next new key fills it. The
    // order 301, 401, 302, 501 thus becomes 301, 303, 302, 501 and not one with 303 at the end.
    Slots().RemoveSlot(401);
    Slots().AddSlot(303, SlotSeri(303, 4, SlotType::planting));  // takes the place of 401
    EXPECT_EQ(Slots().FindAllSlotID(SlotType::planting), (std::vector<int>{301, 303, 302}));
    EXPECT_EQ(Slots().GetSlotCount(SlotType::planting), 3);
    EXPECT_EQ(Slots().GetSlotCountBySlotType_Visitor(SlotType::trading), 1);
    EXPECT_EQ(Slots().GetSlotCount(), 4);
    EXPECT_EQ(Slots().GetSlotCount_Visitor(), 3);

    // A copy, not a reference, so that it still holds the state from before the restart.
    const auto before = Slots().dic;
    Restart();
    EXPECT_EQ(Slots().GetKeys(), (std::vector<int>{301, 303, 302, 501}));
    EXPECT_TRUE(Slots().dic == before);
}

TEST_F(SlotsTest, BuildingsAreMarkedOnceAndTheTestAccountGetsMarkerFive) {
    BuildingModule::Instance().AddBuilding(22002);
    // The second call only logs a warning; the marker stays at 1.
    BuildingModule::Instance().AddBuilding(22002);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "已存在建筑22002"));
    EXPECT_EQ(BuildingModule::Instance().dic.At(22002), 1);
    Restart();
    EXPECT_TRUE(BuildingModule::Instance().HaveKey(22002));
    EXPECT_FALSE(BuildingModule::Instance().HaveKey(22003));

    GameSettings::Current().Set("developer_inputs", true);
    // The modules are destroyed so that the login below builds them anew under the other account.
    // Together with the developer setting, that account makes a new building get marker 5 where
    // 22002 got 1.
    KoroFramework::RootModule::DestroyInstance();
    Login("QUARTZFOX");
    BuildingModule::Instance().AddBuilding(22003);
    EXPECT_EQ(BuildingModule::Instance().dic.At(22003), 5);
}

TEST_F(SlotsTest, BuildingPlots) {
    auto& plots = BaseBoxBuildingModule::Instance();
    plots.BuildBuilding(1, 22007);
    plots.BuildBuilding(1, 22008);  // the plot keeps its building
    plots.BuildBuilding(2, 0);
    plots.BuildBuilding(2, 22009);  // an entry holding 0 is kept as well
    plots.BuildBuilding(3, 22008);
    EXPECT_EQ(plots.GetBaseBuildingID(1), 22007);
    EXPECT_EQ(plots.GetBaseBuildingID(9), 0);
    EXPECT_EQ(plots.GetBaseBoxIDByBuildingID(22008), 3);
    EXPECT_EQ(plots.GetBaseBoxIDByBuildingID(22010), 0);
    EXPECT_TRUE(plots.BaseIsUnlock(1));

    EXPECT_TRUE(plots.HaveKey(2));
    // This query also changes the plots: an entry holding 0 counts as locked and is dropped by the
    // call. HaveKey is therefore asked both before and after it.
    EXPECT_FALSE(plots.BaseIsUnlock(2));
    EXPECT_FALSE(plots.HaveKey(2)) << "the empty entry is removed";

    plots.RemoveBuilding(1);
    // Two places are free by now, that of 2 and then that of 1. The one freed last is filled
    // first, so 4 comes ahead of 3.
    plots.BuildBuilding(4, 22011);  // takes the place of 1
    const auto before = plots.dic;
    Restart();
    EXPECT_EQ(BaseBoxBuildingModule::Instance().GetKeys(), (std::vector<int>{4, 3}));
    EXPECT_TRUE(BaseBoxBuildingModule::Instance().dic == before);
}

TEST_F(SlotsTest, DecorationBeautyGivesCappedStamina) {
    auto& deco = BaseBoxDecorationModule::Instance();
    EXPECT_EQ(deco.GetDecorationAddPP(), 0);
    EXPECT_FALSE(deco.PPAddIsMax());
    // Every 10 beauty give one stamina, so with no decorations the next point is a full 10 away.
    EXPECT_EQ(deco.GetNextAddPPBetween(), 10);

    deco.AddDecoration(1, 23001);
    deco.AddDecoration(2, 23002);
    deco.AddDecoration(3, 23003);  // beauty 7 + 8 + 20 = 35
    EXPECT_EQ(deco.GetAllDecorationBeautyValue(), 35);
    // 35 / 10 rounds down to 3, and the next point at 40 is 5 away.
    EXPECT_EQ(deco.GetDecorationAddPP(), 3);
    EXPECT_FALSE(deco.PPAddIsMax());
    EXPECT_EQ(deco.GetNextAddPPBetween(), 5);

    // Unlike a building plot, a decoration plot takes the new id in place of the old one: 25 + 8 +
    // 20 = 53.
    deco.AddDecoration(1, 23004);  // replaces 7 by 25: beauty 53
    deco.AddDecoration(4, 23001);  // 60
    EXPECT_EQ(deco.GetBaseDecorationID(1), 23004);
    // 60 / 10 would be 6, but the table row caps it at 5. At the cap no next point exists, so the
    // distance is 0.
    EXPECT_EQ(deco.GetDecorationAddPP(), 5);
    EXPECT_TRUE(deco.PPAddIsMax());
    EXPECT_EQ(deco.GetNextAddPPBetween(), 0);

    EXPECT_FALSE(deco.BaseIsUnlock(9));
    EXPECT_EQ(deco.GetBaseDecorationID(9), 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "plot 9 holds no decoration"));
}

TEST_F(SlotsTest, DecorationsSurviveARestartAndClearAllIsMemoryOnly) {
    auto& deco = BaseBoxDecorationModule::Instance();
    deco.AddDecoration(5, 23001);
    deco.AddDecoration(6, 23002);
    deco.RemoveDecoration(5);
    deco.AddDecoration(7, 23003);
    // Copied before ClearAll, because the restart is expected to bring back exactly this state.
    // Decoration 7 sits in the place that 5 left, ahead of 6.
    const auto before = deco.dic;
    deco.ClearAll();
    EXPECT_FALSE(deco.BaseIsUnlock(6));
    Restart();
    EXPECT_EQ(BaseBoxDecorationModule::Instance().GetKeys(), (std::vector<int>{7, 6}));
    EXPECT_TRUE(BaseBoxDecorationModule::Instance().dic == before);
}

TEST_F(SlotsTest, TheTutorialResetSavesEmptySlotsBuildingsAndPlots) {
    Slots().AddSlot(301, SlotSeri(301, 1, SlotType::planting));
    BuildingModule::Instance().AddBuilding(22002);
    BaseBoxBuildingModule::Instance().BuildBuilding(1, 22002);
    // Here, unlike with the decorations, clearing also saves. If one of the three cleared its
    // memory only, its entry would come back from the store after the restart.
    BaseBoxBuildingModule::Instance().ClearAll();
    Slots().ClearAll();
    BuildingModule::Instance().ClearAll();
    Restart();
    EXPECT_EQ(Slots().GetSlotCount(), 0);
    EXPECT_FALSE(BuildingModule::Instance().HaveKey(22002));
    EXPECT_FALSE(BaseBoxBuildingModule::Instance().HaveKey(1));
}

}  // namespace
