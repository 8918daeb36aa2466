/*
 * Fish ponds and fishing spots are tested over the same slot and timer modules, by notices, button
 * presses and hand-moved time. A pond is stocked by the player, grows one batch and is emptied
 * after a netting report. A spot runs a repeating timer that adds one fish per period to a box of
 * five, kept in FishingModule, and FishingUI starts and collects it. Ponds come first in the
 * chain, since the number owned decides which spots can be built.
 */
#include <gtest/gtest.h>

#include "lands/FishLand.h"
#include "lands/Fishing.h"
#include "lands/FishingUI.h"
#include "lands/PlotParts.h"
#include "state/FishingModule.h"
#include "state/MyTool.h"
#include "tables/ItemsData.h"
#include "tables/OtherTimerData.h"
#include "tests/lands/LandsFixture.h"
#include "world/RequestRoleType.h"

namespace lands_test {
namespace {

using RT = RequestRoleType;
using KoroGame::FishingModule;

// Builds ponds, keyed by landID, and spots, keyed by slotID. Both kinds of id index the same slots
// and timers, so the tests use separate ranges, 21 and up for ponds and 33 and up for spots.
class FishPlotsTest : public LandsTest {
  protected:
    FishLand& MakePond(int id) {
        engine::GameObject* root = engine::GameObject::Create("Pond" + std::to_string(id)).Get();
        // Activation sets up the view from the id and the references, so they are filled while the
        // object is inactive.
        root->SetActive(false);
        FishLand& pond = root->AddComponent<FishLand>();
        pond.landID = id;
        pond.lockList = Look(root, "Lock");
        pond.buildingList = Look(root, "Building");
        pond.idleList = Look(root, "Idle");
        pond.runList = Look(root, "Run");
        pond.fishPic = With<engine::SpriteRenderer>(root, "Fish");
        pond.sea = With<engine::SpriteRenderer>(root, "Sea");
        pond.fishFarmingButton = With<engine::Button>(root, "Farming");
        pond.buildButton = With<engine::Button>(root, "Build");
        pond.harvestBox = engine::Ref<engine::GameObject>(Child(root, "HarvestBox"));
        pond.harvestButton = With<engine::Button>(pond.harvestBox.Get(), "Harvest");
        pond.harvestSign = engine::Ref<engine::GameObject>(Child(root, "Ripe"));
        pond.hungrySign = engine::Ref<engine::GameObject>(Child(root, "Hungry"));
        pond.inAction = engine::Ref<engine::GameObject>(Child(root, "InAction"));
        root->SetActive(true);
        return pond;
    }
    Fishing& MakeSpot(int id) {
        engine::GameObject* root = engine::GameObject::Create("Spot" + std::to_string(id)).Get();
        // Same order as for a pond: slotID and the references first, activation last.
        root->SetActive(false);
        Fishing& spot = root->AddComponent<Fishing>();
        spot.slotID = id;
        spot.lockList = Look(root, "Lock");
        spot.buildingList = Look(root, "Building");
        spot.idleList = Look(root, "Idle");
        spot.runList = Look(root, "Run");
        spot.buildButton = With<engine::Button>(root, "Build");
        spot.boxButton = With<engine::Button>(root, "Box");
        spot.boxText = With<engine::Text>(root, "BoxText");
        root->SetActive(true);
        return spot;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject().ActiveInHierarchy();
    }
    // A spot without a stored list counts as empty, so callers need no null check.
    static int Caught(int spot) {
        const auto* list = FishingModule::Instance().dic.Find(spot);
        return list ? static_cast<int>(list->size()) : 0;
    }
};

// Follows a batch from stocking to collection. Unlike a farm crop its timer is not automatic, and
// the collect button appears with a delay after the netting report.
TEST_F(FishPlotsTest, APondGrowsOneBatchAndGivesTheFishWithItsLevelsRoe) {
    Unlocked(21, SlotType::fishFarming);
    FishLand& pond = MakePond(21);
    PigAt(221, RoleState::fishFarming);
    Send(NoticeEnum::LISTENFISHROLEBUTTON, {engine::Box(221)});
    EXPECT_TRUE(Shown(pond.fishFarmingButton));
    Items().AddItems(53, 1);  // Round 1 in the table; a batch is one collection whatever Round says
    Send(NoticeEnum::FISHFARMING, {engine::Box(21), engine::Box(53)});
    ASSERT_TRUE(Timers().HaveKey(21));
    EXPECT_FALSE(Timers().GetTimerData(21)->auto_);
    EXPECT_EQ((Tasks<RT>(NoticeEnum::ADDFISHTASK)).front(), (std::pair<int, RT>{21, RT::RunLand_Fish}));
    Send(NoticeEnum::LISTENRUN, {engine::Box(21)});
    const int seconds = Timers().GetTimerData(21)->timeNeed;
    EXPECT_FALSE(pond.sea->gameObject().ActiveSelf());
    // Three quarters of the time lies past the two-thirds mark where the water surface appears.
    // The full period added next goes well beyond the end, so the rounding of the integer division
    // does not matter.
    Tick(seconds * 3 / 4);
    EXPECT_TRUE(pond.sea->gameObject().ActiveSelf()) << "the water surface in the last third";
    Tick(seconds);
    EXPECT_TRUE(pond.haveRequest);
    Send(NoticeEnum::LISTENHARVEST, {engine::Box(21)});
    EXPECT_FALSE(Shown(pond.harvestButton));
    // The button must still be hidden right after the report; 1.6 s steps just past the 1.5 s
    // delay.
    StepSeconds(1.6);
    ASSERT_TRUE(Shown(pond.harvestButton)) << "1.5 s after the netting report";
    // Read before the press empties the pond. The order is fixed: the fish first, then the roe.
    const std::vector<RewardSeri> reward = pond.GetAllReward();
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[0].itemID, 63);
    EXPECT_EQ(reward[1].itemID, MyTool::fishRoeID);
    pond.harvestButton->Press();
    EXPECT_EQ(Items().GetItemsCount(63), 1);
    EXPECT_EQ(Items().GetItemsCount(MyTool::fishRoeID), reward[1].count);
    EXPECT_GE(reward[1].count, 4) << "level 3 fish: FishBabyNum 4 and no less";
    EXPECT_FALSE(Timers().HaveKey(21));
    EXPECT_TRUE(Shown(pond.idleList[0]));
}

TEST_F(FishPlotsTest, PondsAreBoughtInOrderFromTwentyOne) {
    FishLand& first = MakePond(21);
    FishLand& second = MakePond(22);
    EXPECT_TRUE(Shown(first.buildButton));
    EXPECT_FALSE(Shown(second.buildButton));
    // Exactly the price, so the purchase must also succeed when it leaves no coins.
    Items().AddItems(1, PlotParts::UnlockPrice(21));
    first.PressBuild();
    Confirm();
    Tick(5);
    EXPECT_TRUE(Slots().HaveKey(21));
    EXPECT_TRUE(Shown(second.buildButton));
}

// A spot needs 2 x id - 64 ponds: 2 for spot 33 and 4 for spot 34. The slots are written directly,
// so UPDATEBUILDING is sent to make the spots check again.
TEST_F(FishPlotsTest, FishingSpotsOpenWithTwiceTheirIdMinusSixtyFourPonds) {
    Fishing& spot33 = MakeSpot(33);
    Fishing& spot34 = MakeSpot(34);
    EXPECT_FALSE(Shown(spot33.buildButton));
    Unlocked(21, SlotType::fishFarming);
    Unlocked(22, SlotType::fishFarming);
    Send(NoticeEnum::UPDATEBUILDING);
    EXPECT_TRUE(Shown(spot33.buildButton));
    EXPECT_FALSE(Shown(spot34.buildButton));
    Unlocked(23, SlotType::fishFarming);
    Unlocked(24, SlotType::fishFarming);
    Send(NoticeEnum::UPDATEBUILDING);
    EXPECT_TRUE(Shown(spot34.buildButton));
}

// 600 s at 60 s a period makes ten periods. Three fish are already in the box, so two periods fill
// it and the other eight pass without a catch, yet the timer's count drops by all ten.
TEST_F(FishPlotsTest, ReopeningAfterTenPeriodsFillsTheBoxToFiveAndConsumesAllTen) {
    Unlocked(33, SlotType::fishing);
    PigAt(33, RoleState::fishing);
    Timers().AddTimer(33, 0, engine::Clock::Now(), 60, 99999, true);
    for (int i = 0; i < 3; ++i)
        FishingModule::Instance().AddFishing(33, 61);
    Restart();
    engine::Clock::Advance(600);
    Fishing& spot = MakeSpot(33);
    EXPECT_EQ(Caught(33), 5);
    EXPECT_EQ(Timers().GetTimes(33), 0) << "the periods that found the box full are gone too";
    EXPECT_EQ(Timers().GetTimerData(33)->count, 99999 - 10);
    EXPECT_EQ(spot.boxText->text, "5/5");
    // An eleventh period with the box already full, this time while the spot is open.
    Tick(60);
    EXPECT_EQ(Caught(33), 5) << "a full box catches nothing";
    for (int id : *FishingModule::Instance().dic.Find(33)) {
        auto row = ItemsData::GetData(id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Type, "freshwaterFish");
    }
}

// Takes one spot through the window: start, five periods, collect, close. The time shown must
// equal the time the timer gets, and the pig keeps its place until the window closes.
TEST_F(FishPlotsTest, TheFishingWindowStartsCollectsAndReleasesAPigNeverStarted) {
    Unlocked(33, SlotType::fishing);
    Fishing& spot = MakeSpot(33);
    const int pig = PigAt(33, RoleState::fishing);
    engine::GameObject* root = engine::GameObject::Create("UI_Fishing").Get();
    root->SetActive(false);
    FishingUI& ui = root->AddComponent<FishingUI>();
    ui.startButton = With<engine::Button>(root, "Start");
    ui.harvestButton = With<engine::Button>(root, "Harvest");
    ui.predictTimeText = With<engine::Text>(Child(root, "PredictLine"), "Text");
    root->SetActive(true);
    // The window gets its own frame id first and the spot's id second; PreInit and Init receive
    // the same arguments, in that order.
    engine::Args args{engine::Box(FrameData::FrameEnum::UI_Fishing), engine::Box(33)};
    ui.PreInit(args);
    ui.Init(args);
    auto row = OtherTimerData::GetData(33);
    ASSERT_TRUE(row);
    EXPECT_EQ(ui.predictTimeText->text, MyTool::TimeFormat(ui.GetFinalTime(row->Time)));

    ui.startButton->Press();
    ASSERT_TRUE(Timers().HaveKey(33));
    EXPECT_EQ(Timers().GetTimerData(33)->timeNeed, ui.GetFinalTime(row->Time))
        << "the period shown is the one used";
    EXPECT_TRUE(Shown(spot.runList[0]));
    // One tick per period, five in all, which fills the box exactly.
    for (int s = 0; s < 5; ++s)
        Tick(Timers().GetTimerData(33)->timeNeed);
    EXPECT_EQ(Caught(33), 5);
    ui.harvestButton->Press();
    int fish = 0;
    // The kind caught may differ from period to period, so the five possible fish are added up
    // instead of checked one by one.
    for (int id = 61; id <= 65; ++id)
        fish += Items().GetItemsCount(id);
    EXPECT_EQ(fish, 5);
    EXPECT_FALSE(Timers().HaveKey(33));
    EXPECT_TRUE(Shown(spot.idleList[0]));
    EXPECT_EQ(Roles().GetRole(pig)->woringPlaceID, 33) << "still assigned while the window is open";
    // Deactivating the window closes it. Collecting removed the timer, so the pig is no longer
    // fishing and its place is reset to 0.
    root->SetActive(false);
    EXPECT_EQ(Roles().GetRole(pig)->woringPlaceID, 0) << "closing releases a pig that is not fishing";
}

}  // namespace
}  // namespace lands_test
