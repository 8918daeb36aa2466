/*
 * Follows the home buildings from locked through under construction to built, and the home parts
 * that change their look with the home level. A building's state comes from the stores: a slot
 * record means it stands, a running timer under its id means it is being built. Tests change those
 * stores or call the building's methods, then send a notice or tick the clock so that the objects
 * catch up. Two parameterised suites cover the conditions for building and the choice of a part's
 * model.
 */
#include <gtest/gtest.h>

#include "buildings/FertilizerFactory.h"
#include "buildings/FodderFactory.h"
#include "buildings/FryTechnologyHouse.h"
#include "buildings/HomePart.h"
#include "buildings/SeedTechnologyHouse.h"
#include "buildings/Statuary.h"
#include "buildings/StatuaryUI.h"
#include "buildings/TradeHouse.h"
#include "state/MyTool.h"
#include "tables/BuildingData.h"
#include "tables/SlotData.h"
#include "tests/buildings/BuildingsFixture.h"

namespace buildings_test {
namespace {

using BE = BuildingData::BuildingEnum;

class OtherBuildingTest : public BuildingsTest {
  protected:
    // The picture of the model a home part shows.
    static std::string SpriteOf(const HomePart& part) {
        auto* sprite = part.Shown() ? part.Shown()->GetComponent<engine::SpriteRenderer>() : nullptr;
        return sprite ? sprite->sprite : std::string();
    }
};

TEST_F(OtherBuildingTest, AFreshGameHasTheTradeHouseBuiltAndEverythingElseLocked) {
    auto& trade = MakeBuilding<TradeHouse>(BE::tradeScene);
    EXPECT_TRUE(trade.IsBuilt());
    EXPECT_EQ(Slots().GetSlotLevel(trade.buildingID), 1);
    EXPECT_EQ(trade.stageParent->ChildCount(), 1) << "the level-1 model stands";

    auto& fertilizer = MakeBuilding<FertilizerFactory>(BE::fertilizer);
    auto& statuary = MakeBuilding<Statuary>(BE::statuary);
    EXPECT_TRUE(fertilizer.IsLocked());
    EXPECT_TRUE(statuary.IsLocked());
    // Both buildings are locked, yet their buttons differ: the fertilizer factory waits for a map
    // expansion, while the statuary can be built from the beginning.
    EXPECT_FALSE(PlotParts::Shown(fertilizer.buildButton));
    EXPECT_TRUE(PlotParts::Shown(statuary.buildButton));
}

// Each kind's build button waits for its number of map expansions.
struct Condition {
    BE kind;
    SlotType expansion;
    int needed;
};
class BuildConditionTest : public OtherBuildingTest, public ::testing::WithParamInterface<Condition> {};

TEST_P(BuildConditionTest, TheBuildButtonShowsOnlyOnceTheExpansionsExistAndUntilBuilt) {
    const Condition c = GetParam();
    OtherBuilding* b = nullptr;
    // MakeBuilding needs its type at compile time, while the kind is a run-time parameter. The
    // default branch stands for fryTechnology, so a kind added to the list below needs its own
    // case here, or it would be built as a FryTechnologyHouse.
    switch (c.kind) {
        case BE::fertilizer:
            b = &MakeBuilding<FertilizerFactory>(c.kind);
            break;
        case BE::fodder:
            b = &MakeBuilding<FodderFactory>(c.kind);
            break;
        case BE::seedTechnology:
            b = &MakeBuilding<SeedTechnologyHouse>(c.kind);
            break;
        default:
            b = &MakeBuilding<FryTechnologyHouse>(c.kind);
            break;
    }
    // Each round checks the button before adding one more expansion. With 2 needed it must be
    // hidden at 0 and at 1, and the check after the loop sees it at 2. The keys 901, 902 differ so
    // that each expansion counts as a slot of its own.
    for (int k = 1; k <= c.needed; ++k) {
        EXPECT_FALSE(PlotParts::Shown(b->buildButton)) << "with " << k - 1 << " expansions";
        Unlocked(900 + k, c.expansion);
        Send(NoticeEnum::UPDATEBUILDBUTTON);
    }
    EXPECT_TRUE(PlotParts::Shown(b->buildButton));
    // A slot record under the building's own id makes it count as built, which hides the button
    // again.
    Unlocked(b->buildingID, SlotType::building);
    Send(NoticeEnum::UPDATEBUILDBUTTON);
    EXPECT_FALSE(PlotParts::Shown(b->buildButton));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BuildConditionTest,
                         ::testing::Values(Condition{BE::fertilizer, SlotType::coverFarm, 1},
                                           Condition{BE::fodder, SlotType::fishBridge, 1},
                                           Condition{BE::seedTechnology, SlotType::coverFarm, 2},
                                           Condition{BE::fryTechnology, SlotType::fishBridge, 2}));

TEST_F(OtherBuildingTest, ABuildPaysOnceRunsItsTimerWithTheSpeedUpAboveTenSecondsAndStandsAtLevelOne) {
    auto& factory = MakeBuilding<FertilizerFactory>(BE::fertilizer);
    auto row = BuildingData::GetData(factory.buildingID);
    ASSERT_TRUE(row);

    // The button only opens a question, and Confirm answers it. The stock is checked after the
    // answer, so an empty one leaves the building locked.
    factory.BuildButton();
    Confirm();  // nothing in stock
    EXPECT_FALSE(Timers().HaveKey(factory.buildingID)) << "a short stock starts nothing";
    EXPECT_TRUE(factory.IsLocked());

    for (int i = 0; i < 3; ++i)
        Items().AddItems(i + 1, 10000);
    factory.BuildButton();
    Confirm();
    EXPECT_TRUE(HeardSound(25));
    EXPECT_TRUE(factory.IsBuilding());
    EXPECT_EQ(Items().GetItemsCount(1), 10000 - row->ResourceCount[0].Value());
    // Build is called directly, past the button and its dialog, to show that the running timer
    // itself prevents a second charge.
    factory.Build();  // a second start while the first runs
    EXPECT_EQ(Items().GetItemsCount(1), 10000 - row->ResourceCount[0].Value()) << "nothing charged twice";

    const int seconds = row->BuildTimeNeed;
    // The first tick below must cover a positive time.
    ASSERT_GT(seconds, 11);
    // After seconds - 11 there are 11 s left and the speed-up is offered. One more tick leaves
    // exactly 10, where it is gone, and the last 10 end the construction.
    Tick(seconds - 11);
    EXPECT_TRUE(PlotParts::Shown(factory.adButton)) << "11 s left";
    Tick();
    EXPECT_FALSE(PlotParts::Shown(factory.adButton)) << "10 s left";
    Tick(10);
    EXPECT_TRUE(factory.IsBuilt());
    EXPECT_TRUE(HeardSound(17));
    EXPECT_EQ(Slots().GetSlotLevel(factory.buildingID), 1);
    EXPECT_FALSE(Timers().HaveKey(factory.buildingID));
    EXPECT_EQ(factory.stageParent->ChildCount(), 1);

    // The confirmation windows opened earlier are forgotten, so the count of 1 is the tap's alone.
    ClearHeard();
    factory.Tap();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], FrameData::FrameEnum::UI_FertilizerFactory);
}

TEST_F(OtherBuildingTest, AConstructionThatEndedWhileTheGameWasClosedFinishesOnStart) {
    auto& house = MakeBuilding<SeedTechnologyHouse>(BE::seedTechnology);
    for (int i = 0; i < 3; ++i)
        Items().AddItems(i + 1, 10000);
    house.Build();
    ASSERT_TRUE(house.IsBuilding());
    // A whole day is longer than the building time, so the timer is over when the game comes back.
    // The new house is built without any tick: its start alone must find the finished timer. The
    // old reference isn't used after the restart.
    engine::Clock::Advance(24 * 3600);
    Restart();
    auto& again = MakeBuilding<SeedTechnologyHouse>(BE::seedTechnology);
    EXPECT_TRUE(again.IsBuilt());
    EXPECT_EQ(Slots().GetSlotLevel(again.buildingID), 1);
}

TEST_F(OtherBuildingTest, TheStatuaryBuildsWithoutAskingAndRaisingItSendsTheHomeLevelToTheHomeParts) {
    auto& statuary = MakeBuilding<Statuary>(BE::statuary);
    engine::GameObject* root = Root("Part");
    HomePart& part = root->AddComponent<HomePart>();
    // The models are set while the part is inactive, as it picks one when it starts.
    part.stageParent = engine::Ref<engine::GameObject>(Child(root, "Stage"));
    part.lockModel = "buildings/pub/level1";
    part.stageModels = {"buildings/house/level1", "buildings/house/level2", "buildings/house/level3",
                        "buildings/house/level4"};
    root->SetActive(true);
    EXPECT_EQ(part.levelNow, 0);

    statuary.BuildButton();
    EXPECT_TRUE(Opened().empty()) << "no confirmation";
    Tick();
    ASSERT_TRUE(statuary.IsBuilt());
    EXPECT_EQ(MyTool::GetHomeLevel(), 1);
    EXPECT_EQ(HeardOf(NoticeEnum::UPDATEUNLOCKPART_HOME).size(), 1u);

    // The panel raises the statue from 1 to 2 for entry 1 of its UnlockCost.
    const int cost = SlotData::GetData(statuary.buildingID)->UnlockCost[1];
    engine::GameObject* window = Root("UI_Statuary");
    StatuaryUI& ui = window->AddComponent<StatuaryUI>();
    ui.levelUpButton = engine::Ref<engine::GameObject>(Child(window, "LevelUp"));
    window->SetActive(true);
    engine::Args open{engine::Box(FrameData::FrameEnum::UI_Statuary), engine::Box(statuary.buildingID)};
    ui.Init(open);
    // Notices from the construction are dropped here, so those found below come from the raise
    // alone.
    ClearHeard();
    ui.Upgrade();
    EXPECT_EQ(Slots().GetSlotLevel(statuary.buildingID), 1) << "no coins, no level";
    EXPECT_TRUE(HeardOf(NoticeEnum::HOMELEVELUP).empty());

    // The 7 coins on top must be left over, which shows that exactly the cost was taken.
    Items().AddItems(1, cost + 7);
    ui.Upgrade();
    EXPECT_EQ(Items().GetItemsCount(1), 7);
    EXPECT_EQ(MyTool::GetHomeLevel(), 2);
    ASSERT_EQ(HeardOf(NoticeEnum::HOMELEVELUP).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(HeardOf(NoticeEnum::HOMELEVELUP)[0].args, 0), 2);
    // HOMELEVELUP must be heard exactly once, but SETHOMELEVEL may come more than once, so only
    // its last value counts.
    ASSERT_FALSE(HeardOf(NoticeEnum::SETHOMELEVEL).empty());
    EXPECT_EQ(engine::Arg<int>(HeardOf(NoticeEnum::SETHOMELEVEL).back().args, 0), 2);
    EXPECT_EQ(part.levelNow, 2);
    ASSERT_TRUE(part.Shown());
    EXPECT_EQ(SpriteOf(part), "buildings/house/level1") << "4 stages: stage 0 from home level 2";
    ui.Upgrade();
    EXPECT_EQ(MyTool::GetHomeLevel(), 2) << "a second confirmation of the same panel pays nothing";
}

// The model a part with N stages shows at each home level.
struct PartCase {
    int stages;
    int homeLevel;
    int stage;  // -1: the lock model
};
class HomePartTest : public OtherBuildingTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(HomePartTest, ShowsTheStageOfTheHomeLevelOrTheLockModel) {
    const PartCase c = GetParam();
    engine::GameObject* root = Root("Part");
    HomePart& part = root->AddComponent<HomePart>();
    part.stageParent = engine::Ref<engine::GameObject>(Child(root, "Stage"));
    part.buildingPart = engine::Ref<engine::GameObject>(Child(root, "Extra"));
    part.lockModel = "buildings/pub/level1";
    for (int i = 1; i <= c.stages; ++i)
        part.stageModels.push_back("buildings/house/level" + std::to_string(i));
    // The part starts up first and is then told the level, so the notice has to replace the model
    // chosen at the start. The single child checked at the end shows that the earlier one was
    // removed.
    root->SetActive(true);
    Send(NoticeEnum::SETHOMELEVEL, {engine::Box(c.homeLevel)});
    ASSERT_TRUE(part.Shown());
    // Stages count from 0 but the model names from 1: stage 1 is house/level2.
    EXPECT_EQ(SpriteOf(part),
              c.stage < 0 ? "buildings/pub/level1" : "buildings/house/level" + std::to_string(c.stage + 1));
    // The extra part goes with a real stage and stays hidden beside the lock model.
    EXPECT_EQ(PlotParts::Shown(part.buildingPart), c.stage >= 0);
    EXPECT_EQ(part.stageParent->ChildCount(), 1);
}

// The cases sit at the borders: no home level, the last locked level, and the first and last
// stage.
INSTANTIATE_TEST_SUITE_P(Levels, HomePartTest,
                         ::testing::Values(PartCase{2, 0, -1}, PartCase{2, 3, -1}, PartCase{2, 4, 0},
                                           PartCase{2, 5, 1}, PartCase{5, 0, -1}, PartCase{5, 1, 0},
                                           PartCase{5, 5, 4}));

}  // namespace
}  // namespace buildings_test
