/*
 * Farm plots are driven here as in play: notices and button presses go in, and the results are
 * read from the item, slot and timer modules and from which child objects are visible. A plot goes
 * from locked to building, idle, growing and ripe, and each test enters that path where it needs
 * to, often by writing a slot or timer straight into its module. After such a direct write an
 * existing plot needs Init() to pick it up, while a plot made later finds it at activation. Time
 * moves when a test calls Tick, which advances the clock and broadcasts one RUN.
 */
#include <gtest/gtest.h>

#include "lands/Farm.h"
#include "lands/Land.h"
#include "lands/PlotParts.h"
#include "state/DataModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/MyTool.h"
#include "tests/lands/LandsFixture.h"
#include "world/RequestRoleType.h"

namespace lands_test {
namespace {

using RT = RequestRoleType;

// Builds plots by hand and judges them by what is visible. It adds no state of its own, so the
// slots, timers and items a test writes are shared by every plot in that test.
class FarmPlotTest : public LandsTest {
  protected:
    // A farm plot with every template object it uses; made inactive, filled, then activated.
    Land& MakeLand(int id, Land::FarmLandType type = Land::FarmLandType::normal) {
        engine::GameObject* root = engine::GameObject::Create("Land" + std::to_string(id)).Get();
        // The plot sets up its view on activation, as the first test sees a build button without
        // calling Init(). The id, type and references must therefore be in place before
        // SetActive(true).
        root->SetActive(false);
        Land& land = root->AddComponent<Land>();
        land.landID = id;
        land.farmLandType = type;
        land.lockList = Look(root, "Lock");
        land.buildingList = Look(root, "Building");
        land.idleList = Look(root, "Idle");
        land.runList = Look(root, "Run");
        land.isBuildingTimeText = With<engine::Text>(root, "BuildTime");
        land.cropPic = {With<engine::SpriteRenderer>(root, "Crop")};
        land.plantingButton = With<engine::Button>(root, "Planting");
        land.buildButton = With<engine::Button>(root, "Build");
        land.harvestBox = engine::Ref<engine::GameObject>(Child(root, "HarvestBox"));
        // The button and the picture hang under harvestBox, so hiding the box hides both, and
        // Shown() on the button depends on the box being active too.
        land.harvestButton = With<engine::Button>(land.harvestBox.Get(), "Harvest");
        land.harvestPic = With<engine::Image>(land.harvestBox.Get(), "Pic");
        land.harvestSign = engine::Ref<engine::GameObject>(Child(root, "Ripe"));
        land.hungrySign = engine::Ref<engine::GameObject>(Child(root, "Water"));
        land.inAction = engine::Ref<engine::GameObject>(Child(root, "InAction"));
        land.finishEffect = engine::Ref<engine::GameObject>(Child(root, "Finish"));
        land.showLandDetailButton = With<engine::Button>(root, "Detail");
        land.target = engine::Ref<engine::GameObject>(Child(root, "Target"));
        root->SetActive(true);
        return land;
    }
    // Visibility counts the parents as well: an active child under an inactive box is not shown.
    // An empty reference also gives false.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    // Overload for components, which asks the object that carries them. For a Ref<GameObject> the
    // non-template overload above wins.
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject().ActiveInHierarchy();
    }

    // Plot 1 bought and built (the player had coins for it).
    Land& UnlockedLand(int id = 1) {
        // The slot goes in before the plot is made, so activation already finds it owned. No coins
        // are taken and no build timer runs.
        Unlocked(id, SlotType::planting);
        return MakeLand(id);
    }
};

// Covers the whole purchase: the dialog's action charges the price and starts timer 1, the fifth
// tick replaces that timer with slot 1, and the finished plot 1 makes plot 2 buyable.
TEST_F(FarmPlotTest, PlotOneIsBoughtBuiltInFiveSecondsAndGrantsItsGiftOnce) {
    Items().AddItems(1, 500);
    Land& first = MakeLand(1);
    Land& second = MakeLand(2);
    EXPECT_TRUE(Shown(first.buildButton));
    EXPECT_FALSE(Shown(second.buildButton)) << "plots are bought in id order";

    first.PressBuild();
    Confirm();
    EXPECT_EQ(Items().GetItemsCount(1), 500 - PlotParts::UnlockPrice(1));
    EXPECT_TRUE(HeardSound(25));
    ASSERT_TRUE(Timers().HaveKey(1));
    EXPECT_TRUE(first.landIsBuilding);

    first.PressBuild();  // a stale second purchase
    EXPECT_EQ(Items().GetItemsCount(1), 500 - PlotParts::UnlockPrice(1)) << "nothing charged twice";

    // Four one-second ticks leave the five-second build unfinished, so the slot must still be
    // missing. The single Tick() after the check completes it.
    for (int s = 0; s < 4; ++s)
        Tick();
    EXPECT_FALSE(Slots().HaveKey(1));
    Tick();
    EXPECT_TRUE(Slots().HaveKey(1));
    EXPECT_FALSE(Timers().HaveKey(1));
    EXPECT_EQ(Items().GetItemsCount(Land::kFirstPlotGift), 1);
    EXPECT_TRUE(Shown(second.buildButton)) << "the next plot is offered at once";
    // The record has not been cleared since the test began, so a size of 1 means one announcement
    // in total. It has to be checked before plot 2 is built.
    ASSERT_EQ(HeardOf(NoticeEnum::UNLOCKBUILDBUTTON).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(HeardOf(NoticeEnum::UNLOCKBUILDBUTTON)[0].args, 0), 1);

    Items().AddItems(1, 500);
    second.PressBuild();
    Confirm();
    for (int s = 0; s < 6; ++s)
        Tick();
    EXPECT_TRUE(Slots().HaveKey(2));
    EXPECT_EQ(Items().GetItemsCount(Land::kFirstPlotGift), 1) << "only plot 1 grants the gift";
}

// One coin under the price is the closest failing case. Confirm() reports a failure if no dialog
// was opened, so the shortage must not keep the dialog from appearing.
TEST_F(FarmPlotTest, ABuyerShortOfCoinsKeepsThePlotLockedAndHisCoins) {
    Land& third = MakeLand(3);
    // Slot 2 is written after plot 3 was made, so Init() is needed for plot 3 to see that its
    // predecessor is owned.
    Unlocked(2, SlotType::planting);
    third.Init();
    Items().AddItems(1, PlotParts::UnlockPrice(3) - 1);
    third.PressBuild();
    Confirm();
    EXPECT_EQ(Items().GetItemsCount(1), PlotParts::UnlockPrice(3) - 1);
    EXPECT_FALSE(Timers().HaveKey(3));
    EXPECT_TRUE(Shown(third.lockList[0]));
}

// Follows one planting from the bag to the pig's arrival. The timer starts at once, but the plot
// keeps its idle look until LISTENRUN reports its own id.
TEST_F(FarmPlotTest, PlantingTakesOneSeedOneFertilizerAndStaminaAndAsksForAPig) {
    Land& land = UnlockedLand();
    EXPECT_FALSE(Shown(land.plantingButton)) << "no pig at the work place";
    const int pig = PigAt(121, RoleState::planting);
    Send(NoticeEnum::LISTENFARMROLEBUTTON, {engine::Box(121)});
    EXPECT_TRUE(Shown(land.plantingButton));
    Items().AddItems(11, 2);
    KoroGame::FertilizerFodderModule::Instance().Add(19001, 1);
    const int ppBefore = Roles().GetPP(pig);

    land.PressPlanting();
    EXPECT_EQ(Opened().back(), FrameData::FrameEnum::UI_Bag);
    // The order matters: this notice chooses the fertilizer for plot 1, and the PLANTING notice
    // after it uses the choice, taking the stock from 1 to 0 and storing 19001 in the slot.
    Send(NoticeEnum::APPLYFERTILIZER, {engine::Box(1), engine::Box(19001)});
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(11)});

    EXPECT_EQ(Items().GetItemsCount(11), 1);
    EXPECT_EQ(KoroGame::FertilizerFodderModule::Instance().GetCount(19001), 0);
    EXPECT_EQ(Slots().dic.At(1).otherID, 19001) << "the fertilizer stays with the crop";
    EXPECT_LT(Roles().GetPP(pig), ppBefore);
    const KoroGame::Timer* timer = Timers().GetTimerData(1);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->auto_);
    EXPECT_EQ(timer->itemID, 11);
    EXPECT_GE(timer->timeNeed, Land::kMinimumSeconds);
    // Comparing the whole list also rules out further farm tasks since the test began. The extra
    // parentheses keep the commas inside the braces and template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((Tasks<RT>(NoticeEnum::ADDFARMTASK)), (std::vector<std::pair<int, RT>>{{1, RT::RunLand_Farm}}));
    EXPECT_TRUE(Shown(land.inAction));
    EXPECT_TRUE(Shown(land.idleList[0])) << "waiting for the pig, still idle";
    EXPECT_EQ(KoroGame::DataModule::Instance().GetDataCount(DataType::plantCount), 1);

    // Notices are broadcast to all listeners, so a plot has to compare the id with its own before
    // it reacts.
    Send(NoticeEnum::LISTENRUN, {engine::Box(2)});
    EXPECT_TRUE(Shown(land.idleList[0])) << "another plot's report";
    Send(NoticeEnum::LISTENRUN, {engine::Box(1)});
    EXPECT_TRUE(Shown(land.runList[0]));
    EXPECT_FALSE(Shown(land.inAction));
}

// Each refused planting must leave everything untouched: no timer and no seed lost. The steps
// share one plot, so a choice made in one step is still there in the next.
TEST_F(FarmPlotTest, PlantingWithoutSeedPlotOrPigTakesNothing) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(11)});
    EXPECT_FALSE(Timers().HaveKey(1)) << "no seed in the bag";

    Items().AddItems(11, 1);
    // Fertilizer 19003 was never added to the stock. The planting is refused as a whole, not
    // carried out without fertilizer, and the seed count stays 1.
    Send(NoticeEnum::APPLYFERTILIZER, {engine::Box(1), engine::Box(19003)});
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(11)});
    EXPECT_FALSE(Timers().HaveKey(1)) << "a fertilizer not in stock";
    EXPECT_EQ(Items().GetItemsCount(11), 1);

    // Replaces the refused choice of 19003, which would otherwise block this planting too.
    Send(NoticeEnum::APPLYFERTILIZER, {engine::Box(1), engine::Box(PlotParts::kFreeFertilizerID)});
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(11)});
    ASSERT_TRUE(Timers().HaveKey(1)) << "the free fertilizer needs none in stock";
    EXPECT_EQ(Slots().dic.At(1).otherID, PlotParts::kFreeFertilizerID);
    Items().AddItems(11, 1);
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(11)});
    // The successful planting used the first seed, so the count goes 1, 0, then 1 after the
    // refill. A second planting that took a seed would leave 0.
    EXPECT_EQ(Items().GetItemsCount(11), 1) << "a second planting on a growing plot takes nothing";
    (void)land;
}

// LISTENRUN is deliberately not sent. The plot must stay idle through kWatchdogTicks - 1 ticks and
// switch to its running look on the next one, which pins the limit exactly.
TEST_F(FarmPlotTest, TheWatchdogStartsTheCropWhenThePigNeverReports) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    Items().AddItems(15, 1);
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(15)});
    for (int s = 0; s < Land::kWatchdogTicks - 1; ++s)
        Tick();
    EXPECT_TRUE(Shown(land.idleList[0]));
    Tick();
    EXPECT_TRUE(Shown(land.runList[0]));
    EXPECT_FALSE(land.autoFixInAction);
}

// The expected values follow from raising the factor to at least 0.05, rounding the product, then
// applying the minimum. For example 300 s x 0.03 becomes 300 x 0.05 = 15, while 100 s gives 5 and
// is lifted to 10 when the minimum is 10.
TEST_F(FarmPlotTest, WorkTimesClampTheFactorRoundHalvesAwayAndKeepTenSeconds) {
    struct Case {
        int t;
        float factor;
        // The case 5 x 0.5 = 2.5 tells the rounding modes apart: away from zero gives 3, half to
        // even would give 2. With minimum 10 the same input ends at 10.
        int minimum, expected;
    } cases[] = {{100, 0.03f, 10, 10}, {300, 0.03f, 10, 15}, {5, 0.5f, 0, 3},
                 {5, 0.5f, 10, 10},    {100, 0.03f, 0, 5},   {600, 0.8f, 10, 480}};
    for (const Case& c : cases)
        EXPECT_EQ(PlotParts::FinalTime(c.t, c.factor, c.minimum, "{0}{1}{2}"), c.expected)
            << c.t << " s x " << c.factor;
    EXPECT_TRUE(Logs().Contains("触发最高加成"));
    // Counts round the same way: 2 x 1.25 = 2.5 becomes 3.
    EXPECT_EQ(PlotParts::FinalCount(2, 1.25f, "{0}{1}{2}"), 3);
}

TEST_F(FarmPlotTest, TheTutorialCropTakesEighteenSecondsWhateverTheSeed) {
    UnlockedLand();
    PigAt(121, RoleState::planting);
    Items().AddItems(16, 1);
    // Has to precede PLANTING, as it marks the next planting as the tutorial's and so replaces the
    // seed's own time.
    Send(NoticeEnum::TUTORIALPLANT);
    Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(16)});
    ASSERT_NE(Timers().GetTimerData(1), nullptr);
    EXPECT_EQ(Timers().GetTimerData(1)->timeNeed, Land::kTutorialSeconds);
}

// With 200 s to grow, the whole minutes left are 180, 120 and 60, reached after 20, 80 and 140
// ticks. Zero is not above thirty, so the end brings a harvest task instead of a fourth call.
TEST_F(FarmPlotTest, AGrowingCropAsksForAPigAtEachWholeMinuteAboveThirtySeconds) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    Timers().AddTimer(1, 15, engine::Clock::Now(), 200, 1, true);
    land.Init();
    // Drops whatever Init() announced, so the task lists below hold just what the 200 ticks
    // produced.
    ClearHeard();
    for (int s = 0; s < 200; ++s)
        Tick();
    std::vector<int> at;
    // Both task kinds count as a call for a pig. The vector collects plot ids, not times, and its
    // size is what gets checked.
    for (const auto& [id, type] : Tasks<RT>(NoticeEnum::ADDFARMTASK))
        if (type == RT::watering || type == RT::recorded) at.push_back(id);
    EXPECT_EQ(at.size(), 3u) << "at 180, 120 and 60 seconds left";
    EXPECT_EQ((Tasks<RT>(NoticeEnum::ADDFARMTASK)).back(), (std::pair<int, RT>{1, RT::harvest_Farm}));
    EXPECT_EQ((Tasks<RT>(NoticeEnum::CANCELFARMTASK)), (std::vector<std::pair<int, RT>>{{1, RT::watering}}));
    EXPECT_TRUE(Shown(land.harvestSign));
    EXPECT_TRUE(land.haveRequest);
}

// Runs two full cycles on one plot. The second planting works only if the first harvest removed
// the timer and returned the plot to idle.
TEST_F(FarmPlotTest, ACropIsHarvestedAfterThePigReapsAndGrassComesFromTheSecondPlanting) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    for (int planting = 1; planting <= 2; ++planting) {
        Items().AddItems(11, 1);
        Send(NoticeEnum::PLANTING, {engine::Box(1), engine::Box(11)});
        Send(NoticeEnum::LISTENRUN, {engine::Box(1)});
        const int seconds = Timers().GetTimerData(1)->timeNeed;
        // One tick after the whole growing time is enough, because progress follows the clock and
        // not the number of ticks.
        Tick(seconds);
        EXPECT_TRUE(land.haveRequest);
        EXPECT_FALSE(Shown(land.harvestButton)) << "the collect button waits for the pig";
        Send(NoticeEnum::LISTENHARVEST, {engine::Box(1)});
        ASSERT_TRUE(Shown(land.harvestButton));
        // Crops pile up over both cycles, so the gain is measured against this count. The reward
        // is read before the press, while the ripe crop is still on the plot.
        const int crops = Items().GetItemsCount(31);
        const std::vector<RewardSeri> reward = land.GetAllReward();
        land.harvestButton->Press();
        EXPECT_GT(Items().GetItemsCount(31), crops);
        EXPECT_EQ(Items().GetItemsCount(31) - crops, reward[0].count);
        // Grass is a running total: none after the first cycle, so the 2 seen at the end all come
        // from the second.
        EXPECT_EQ(Items().GetItemsCount(MyTool::grassID), planting == 1 ? 0 : 2);
        EXPECT_FALSE(Timers().HaveKey(1));
        EXPECT_TRUE(Shown(land.idleList[0]));
        EXPECT_TRUE(Shown(land.plantingButton));
    }
}

// The timer's count holds the rounds left, 3 to 2 to 1. Earlier rounds can be collected without a
// pig's report; the last needs LISTENHARVEST, and collecting it deletes the timer.
TEST_F(FarmPlotTest, ACropOfThreeRoundsKeepsGrowingAfterEarlierCollections) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    Timers().AddTimer(1, 17, engine::Clock::Now(), 100, 3, true);
    land.Init();
    Tick(100);
    EXPECT_TRUE(Shown(land.harvestButton)) << "an earlier round is shown at once";
    land.Harvest(false);
    EXPECT_TRUE(Timers().HaveKey(1));
    EXPECT_EQ(Timers().GetTimerData(1)->count, 2);
    Tick(100);
    land.Harvest(false);
    EXPECT_EQ(Timers().GetTimerData(1)->count, 1);
    Tick(100);
    EXPECT_TRUE(land.haveRequest) << "the last round waits for the reaping pig";
    Send(NoticeEnum::LISTENHARVEST, {engine::Box(1)});
    EXPECT_TRUE(land.allHarvested);
    land.Harvest(false);
    EXPECT_FALSE(Timers().HaveKey(1));
    EXPECT_TRUE(Shown(land.idleList[0]));
}

TEST_F(FarmPlotTest, AfterARestartTheCropShowsItsWallClockStageWithoutAPigWalk) {
    UnlockedLand();
    PigAt(121, RoleState::planting);
    Timers().AddTimer(1, 11, engine::Clock::Now(), 100, 1, true);
    Restart();
    // The clock moves without a RUN tick, so the stage must be worked out from the stored start
    // time when the plot is made: 60 of 100 seconds gone.
    engine::Clock::Advance(60);
    ClearHeard();
    Land& land = MakeLand(1);
    EXPECT_TRUE(Shown(land.runList[0]));
    EXPECT_EQ(land.state, 3);
    // The picture number is one less than the state: state 3 shows picture 2.
    EXPECT_EQ(land.cropPic[0]->sprite, "plants/31_2");
    EXPECT_TRUE((Tasks<RT>(NoticeEnum::ADDFARMTASK)).empty()) << "no pig is asked to start it again";

    Restart();
    // Now 160 seconds have passed since the start, more than the 100 needed, so the crop is ripe
    // and collectable without a LISTENHARVEST report.
    engine::Clock::Advance(100);
    Land& later = MakeLand(1);
    EXPECT_TRUE(later.allHarvested) << "ripened while closed";
    EXPECT_TRUE(Shown(later.harvestButton));
}

// The timer is deleted behind the plot's back. The next tick must notice this, log it and restore
// the idle look, or the plot would stay running with nothing to finish.
TEST_F(FarmPlotTest, ARunningPlotWhoseTimerVanishedGoesBackToIdle) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    Timers().AddTimer(1, 11, engine::Clock::Now(), 100, 1, true);
    land.Init();
    Timers().DeleteTimer(1);
    Tick();
    EXPECT_TRUE(Shown(land.idleList[0]));
    EXPECT_TRUE(Logs().Contains("No timer data found for landID: 1"));
}

TEST_F(FarmPlotTest, TreeAndNormalPlotsPickTheirGrowthPictures) {
    Land& land = UnlockedLand();
    PigAt(121, RoleState::planting);
    Timers().AddTimer(1, 17, engine::Clock::Now(), 600, 3, true);
    // The type is set before Init(), because Init() already picks the first picture.
    land.farmLandType = Land::FarmLandType::tree;
    land.Init();
    EXPECT_EQ(land.cropPic[0]->sprite, "plants/37_0");
    // At 550 of 600 seconds the crop is still unripe but in its last look, state 6 with picture 5.
    Tick(550);
    EXPECT_EQ(land.state, 6);
    EXPECT_EQ(land.cropPic[0]->sprite, "plants/37_5");
}

// Plots 1 and 2 ripen after 60 s and are reaped, while plot 3 still has 540 s to go. One notice to
// Farm must empty the first two and leave the third growing.
TEST_F(FarmPlotTest, OneKeyHarvestCollectsEveryRipePlotAndGrantsOneMergedList) {
    PigAt(121, RoleState::planting);
    Unlocked(2, SlotType::planting);
    Land& first = UnlockedLand(1);
    Land& second = MakeLand(2);
    Land& growing = UnlockedLand(3);
    for (int id : {1, 2})
        Timers().AddTimer(id, 11, engine::Clock::Now(), 60, 1, true);
    Timers().AddTimer(3, 11, engine::Clock::Now(), 600, 1, true);
    for (Land* land : {&first, &second, &growing})
        land->Init();
    Tick(60);
    for (int id : {1, 2})
        Send(NoticeEnum::LISTENHARVEST, {engine::Box(id)});
    engine::GameObject* root = engine::GameObject::Create("Farm").Get();
    // As with the plots, the list of lands is filled before activation.
    root->SetActive(false);
    Farm& farm = root->AddComponent<Farm>();
    farm.lands = {engine::Ref<Land>(&first), engine::Ref<Land>(&second), engine::Ref<Land>(&growing)};
    root->SetActive(true);
    // Read before the harvest empties the plot. Both ripe plots carry the same crop, so the total
    // expected is twice this count.
    const int each = first.GetAllReward()[0].count;
    ClearHeard();
    Send(NoticeEnum::ONEKEYHARVEST_FARM);
    EXPECT_EQ(Items().GetItemsCount(31), 2 * each);
    std::vector<Heard> windows;
    // FRAME_ADD announces every kind of window, so the reward windows are picked out by the frame
    // id in argument 0. Argument 1 carries the reward list.
    for (const auto& h : HeardOf(NoticeEnum::FRAME_ADD))
        if (engine::Arg<FrameData::FrameEnum>(h.args, 0) == FrameData::FrameEnum::UI_RewardBag)
            windows.push_back(h);
    ASSERT_EQ(windows.size(), 1u) << "one reward window for the whole harvest";
    const auto& list = engine::Arg<std::vector<RewardSeri>>(windows[0].args, 1);
    ASSERT_EQ(list.size(), 1u);
    // Equal items are summed into one entry instead of being listed once per plot.
    EXPECT_EQ(list[0], RewardSeri(31, 2 * each));
    EXPECT_FALSE(Timers().HaveKey(1));
    EXPECT_FALSE(Timers().HaveKey(2));
    EXPECT_TRUE(Timers().HaveKey(3)) << "a growing plot is left alone";
}

}  // namespace
}  // namespace lands_test
