/*
 * Checks the lumbering and mining plots from the arithmetic of their cut points up to whole runs.
 * The first tests call CutPoints with plain numbers; the later ones build a plot or a worker
 * window, put pigs on it and let the clock run. A plot goes through building, idle, running,
 * waiting for harvest and regrowth, using one timer under its own number. Pigs are asked for
 * through notices and report back through notices, so the tests listen to the first and send the
 * second. Restart tests rebuild the plot from shared state and expect the same picture.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "lands/CutPoints.h"
#include "lands/Lumbering.h"
#include "lands/LumberingLand.h"
#include "lands/LumberingRoleUI.h"
#include "lands/LumberingTree.h"
#include "lands/LumberingWarehouse.h"
#include "lands/MiningLand.h"
#include "state/MiningLayoutModule.h"
#include "tables/LumberingMiningData.h"
#include "tables/PPData.h"
#include "tests/lands/LandsFixture.h"

namespace lands_test {
namespace {

using KoroGame::MiningLayoutModule;

// The elapsed seconds of a run at which DueNow asks for pigs, with the cut point asked for.
std::vector<std::pair<int, int>> RequestTimes(int T, int advance, int c) {
    // DueNow takes the seconds left, not the seconds elapsed, hence T - elapsed. Both ends of the
    // run are included, and a second at which several cuts are due gives several entries.
    std::vector<std::pair<int, int>> out;
    for (int elapsed = 0; elapsed <= T; ++elapsed)
        for (int j : CutPoints::DueNow(T - elapsed, T, advance, c))
            out.emplace_back(elapsed, j);
    return out;
}

TEST(CutPointsTest, FiveTreesTwoCutsEachAskTwentySecondsAhead) {
    std::vector<std::pair<int, int>> expected;
    // Ten cuts in 600 s fall every 60 s, the first at 60 s. Asking 20 s ahead gives 40 s for cut
    // 0, 100 s for cut 1 and 580 s for cut 9.
    for (int j = 0; j < 10; ++j)
        expected.emplace_back(40 + 60 * j, j);
    EXPECT_EQ(RequestTimes(600, 20, 10), expected);
}

TEST(CutPointsTest, CatchUpAsksOnlyForCutsStillAhead) {
    struct Case {
        int elapsed;
        std::vector<int> due;
    };
    // Cut 1 falls at 120 s and is asked for at 100 s. At 105 s it is still ahead, so it is
    // returned; at 125 s it has passed, and cut 2 is not asked for until 160 s. At 590 s the last
    // cut is still ahead, at 600 s none is.
    for (const Case& c : {Case{0, {}}, Case{105, {1}}, Case{125, {}}, Case{590, {9}}, Case{600, {}}})
        EXPECT_EQ(CutPoints::CatchUp(600 - c.elapsed, 600, 20, 10), c.due) << "at " << c.elapsed << " s";
    // The exact comparison holds when the elapsed 105 s are divided by 600 in one step.
    // Subtracting 495/600 from 1 may round differently in the last bit.
    EXPECT_EQ(CutPoints::Progress(495, 600), 0.175);
}

TEST(CutPointsTest, PieceLevelsFollowTheCumulativeShares) {
    struct Case {
        std::vector<int> rates;
        int roll, level;
    };
    // Shares of 60, 30 and 10 give level 1 for rolls 1 to 60, level 2 for 61 to 90 and level 3 for
    // 91 to 100. The five shares add up to only 90, so a roll of 91 lands on no level and gives 0,
    // as does an empty list.
    for (const Case& c : {Case{{60, 30, 10}, 60, 1}, Case{{60, 30, 10}, 61, 2}, Case{{60, 30, 10}, 100, 3},
                          Case{{50, 20, 10, 5, 5}, 90, 5}, Case{{50, 20, 10, 5, 5}, 91, 0}, Case{{}, 1, 0}})
        EXPECT_EQ(CutPoints::PieceLevel(c.rates, c.roll), c.level) << "roll " << c.roll;
}

TEST(CutPointsTest, ExtraPiecesStopAtTheCapAndTheOreChanceDrops) {
    // A fixed seed makes the draws the same on every run, so the statistical check below cannot
    // pass one time and fail the next.
    engine::Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(CutPoints::ExtraPieces(100, 0, 0), 0);
        EXPECT_EQ(CutPoints::ExtraPieces(100, 3, 0), 3);
        // The third argument is taken off the chance after each success. The next chance would be
        // 95, but the cap of 3 has already ended the series.
        EXPECT_EQ(CutPoints::ExtraPieces(110, 3, 5), 3) << "110, 105, 100 all succeed";
    }
    // A chance of 5 that drops by 5 is 0 after one success: never two pieces. Kept constant,
    // two pieces come up now and then.
    int dropped = 0, kept = 0;
    // With a constant chance, two successes in a row have a probability of 0.05 * 0.05 = 0.0025,
    // so about ten of the 4000 tries reach two pieces. The dropping chance must reach exactly one:
    // a maximum of 0 would fail as well.
    for (int i = 0; i < 4000; ++i) {
        dropped = std::max(dropped, CutPoints::ExtraPieces(5, 3, 5));
        kept = std::max(kept, CutPoints::ExtraPieces(5, 3, 0));
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_GE(kept, 2);
}

// A lumbering plot built like the map's, with five trees and three piles.
class LumberingPlotTest : public LandsTest {
  protected:
    void SetUp() override {
        LandsTest::SetUp();
        Listen({NoticeEnum::ADDLUMBERINGTASK, NoticeEnum::ADDMININGTASK, NoticeEnum::LUMBERINGSTART,
                NoticeEnum::MININGREINITGAME});
        row_ = LumberingMiningData::GetData(41);
        // The tests read times and counts through row_. A failed assertion in SetUp keeps the test
        // body from running, so a missing row is never dereferenced there.
        ASSERT_TRUE(row_);
    }

    // Everything is wired while the root is inactive, so the slots, pigs and timers a test wants
    // the plot to find must be set before this call.
    LumberingLand& MakePlot(int id) {
        engine::GameObject* root = engine::GameObject::Create("Land" + std::to_string(id)).Get();
        root->SetActive(false);
        LumberingLand& plot = root->AddComponent<LumberingLand>();
        plot.landID = id;
        plot.lockList = Look(root, "Lock");
        plot.buildingList = Look(root, "Building");
        plot.idleList = Look(root, "Idle");
        plot.restoreList = Look(root, "Restore");
        plot.runList = Look(root, "Run");
        plot.buildButton = With<engine::Button>(root, "Build");
        plot.startButton = With<engine::Button>(root, "Start");
        // The order of plot.trees matters: cutting and regrowth follow it, and Standing reports
        // its flags in the same order.
        for (int t = 0; t < 5; ++t) {
            engine::GameObject* holder = Child(root, "Tree" + std::to_string(t));
            LumberingTree& tree = holder->AddComponent<LumberingTree>();
            tree.tree = engine::Ref<engine::GameObject>(Child(holder, "Tree"));
            tree.empty = engine::Ref<engine::GameObject>(Child(holder, "Stump"));
            tree.restoreEffect = engine::Ref<engine::GameObject>(Child(holder, "Sprout"));
            tree.leafEffect = engine::Ref<engine::GameObject>(Child(holder, "Leaves"));
            tree.disappearEffect = engine::Ref<engine::GameObject>(Child(holder, "Puff"));
            plot.trees.emplace_back(&tree);
        }
        // The harvest button is handed to the warehouse and not to the plot, though the wood test
        // reads it through plot.harvestButton.
        engine::GameObject* house = Child(root, "Warehouse");
        LumberingWarehouse& warehouse = house->AddComponent<LumberingWarehouse>();
        warehouse.harvestButton = With<engine::Button>(house, "Harvest");
        for (int i = 0; i < 3; ++i)
            warehouse.wood.emplace_back(Child(house, "Wood" + std::to_string(i)));
        warehouse.sliderTimeCanvas = engine::Ref<engine::GameObject>(Child(house, "Time"));
        plot.lumberingWarehouse = engine::Ref<LumberingWarehouse>(&warehouse);
        root->SetActive(true);
        return plot;
    }
    static std::vector<bool> Standing(const LumberingLand& plot) {
        std::vector<bool> out;
        for (const auto& t : plot.trees)
            out.push_back(t->isActive);
        return out;
    }
    // Argument 1 of each request is the index of the tree to cut. The list keeps the order in
    // which the requests were heard and starts afresh after ClearHeard.
    std::vector<int> Targets() const {
        std::vector<int> out;
        for (const auto& h : HeardOf(NoticeEnum::ADDLUMBERINGTASK))
            out.push_back(engine::Arg<int>(h.args, 1));
        return out;
    }
    // A plot 41 that is open, with its two pigs.
    LumberingLand& OpenPlot() {
        // The slot and the pigs come before the plot, so it starts out open and already staffed.
        Unlocked(41, SlotType::lumbering);
        PigAt(41, RoleState::lumbering, 4001);
        PigAt(41, RoleState::lumbering, 4002);
        return MakePlot(41);
    }

    std::shared_ptr<const LumberingMiningData> row_;
};

TEST_F(LumberingPlotTest, BuiltOnItsTimerThenTheNextPlotOffersItsBuild) {
    Items().AddItems(1, 100000);
    LumberingLand& first = MakePlot(41);
    LumberingLand& second = MakePlot(42);
    EXPECT_TRUE(first.buildButton->gameObject().ActiveSelf());
    EXPECT_FALSE(second.buildButton->gameObject().ActiveSelf()) << "the previous plot is still locked";
    first.Build();
    Confirm();
    ASSERT_TRUE(Timers().HaveKey(41));
    // The itemID tells apart the phases that share the plot's timer: 0 while it is being built,
    // and -1 later while the trees grow back.
    EXPECT_EQ(Timers().GetTimerData(41)->itemID, 0);
    EXPECT_TRUE(first.landIsBuilding);
    // One second short of the build time the slot must not exist yet. The next second opens the
    // plot, removes the timer and lets plot 42 offer its own build.
    Tick(row_->BuildTime - 1);
    EXPECT_FALSE(Slots().HaveKey(41));
    Tick(1);
    EXPECT_TRUE(Slots().HaveKey(41));
    EXPECT_FALSE(Timers().HaveKey(41));
    EXPECT_EQ(Standing(first), std::vector<bool>(5, true));
    EXPECT_TRUE(second.buildButton->gameObject().ActiveSelf());
}

TEST_F(LumberingPlotTest, ARunAsksForPigsAheadOfEachCutAndCutsTheTreesInOrder) {
    LumberingLand& plot = OpenPlot();
    Send(NoticeEnum::LUMBERINGSTART, {engine::Box(41)});
    ASSERT_TRUE(Timers().HaveKey(41));
    EXPECT_TRUE(Targets().empty()) << "nothing is due at the start";
    // Five trees with PerCutCount cuts each give c cuts in a run. Dividing a cut's number by
    // PerCutCount gives its tree: with 3 cuts per tree, cuts 0 to 2 belong to tree 0 and cut 3 to
    // tree 1.
    const int T = row_->Time, c = row_->PerCutCount * 5;
    std::vector<int> expected;
    for (const auto& [elapsed, j] : RequestTimes(T, row_->InAdvanceTime, c))
        expected.push_back(j / row_->PerCutCount);
    // The run goes second by second, like the loop in RequestTimes, so the plot meets the same
    // moments as the expected list.
    for (int s = 0; s < T; ++s)
        Tick();
    EXPECT_EQ(Targets(), expected);
    EXPECT_EQ(static_cast<int>(expected.size()), c);
    // The cuts the pigs report take the trees whose share has passed.
    Send(NoticeEnum::CUTTREE, {engine::Box(41)});
    // The run is over by now, so a single report clears all five trees at once.
    EXPECT_EQ(Standing(plot), std::vector<bool>(5, false));
}

TEST_F(LumberingPlotTest, ARestartMidRunShowsTheTreesAndAsksForTheMissedCut) {
    OpenPlot();
    Send(NoticeEnum::LUMBERINGSTART, {engine::Box(41)});
    const int T = row_->Time, per = row_->PerCutCount, c = per * 5;
    // Just past a request moment, before its cut: the game was closed then.
    const int cut = T * 4 / c;  // cut point 3
    // Cut points count from 0, so cut 3 falls at 4/c of the run. Stopping half a second after its
    // request moment means the live request is missed while the cut itself is still ahead, which
    // is the case the catch-up serves.
    engine::Clock::Advance(cut - row_->InAdvanceTime + 0.5);
    Restart();
    ClearHeard();
    LumberingLand& plot = MakePlot(41);
    // Only the new plot's requests are left after ClearHeard. It asks once, for the tree of cut 3,
    // and does not repeat the cuts that have passed.
    EXPECT_EQ(Targets(), std::vector<int>{3 / per});
    EXPECT_EQ(Standing(plot), (std::vector<bool>{false, true, true, true, true}))
        << "one tree's share (3 of 15 cuts) has passed";
}

TEST_F(LumberingPlotTest, TheWoodIsOfferedThirtySecondsAfterTheEndAndGrowsBack) {
    LumberingLand& plot = OpenPlot();
    Send(NoticeEnum::LUMBERINGSTART, {engine::Box(41)});
    const int before = Items().GetItemsCount(2);
    Tick(row_->Time - 1);
    // A collect that comes too early must change nothing: no wood is granted and the run's timer
    // stays.
    plot.Collect();
    EXPECT_EQ(Items().GetItemsCount(2), before) << "a collect before the end grants nothing";
    EXPECT_TRUE(Timers().HaveKey(41));
    Tick(1);
    int offered = -1;
    // The loop keeps the first second at which the button shows, so an offer that comes too early
    // fails just like one that comes late.
    for (int s = 1; s <= 60 && offered < 0; ++s) {
        Tick();
        if (plot.harvestButton->gameObject().ActiveSelf()) offered = s;
    }
    EXPECT_EQ(offered, 30);
    EXPECT_FALSE(HeardOf(NoticeEnum::SETREDDOT).empty());
    // The amount is worked out before Collect, while the plot is still in the state the wood is
    // paid from.
    const int expected = plot.GetFinalCount(row_->ResourcesCount);
    plot.Collect();
    EXPECT_EQ(Items().GetItemsCount(2), before + expected);
    ASSERT_TRUE(Timers().HaveKey(41));
    EXPECT_EQ(Timers().GetTimerData(41)->itemID, -1);
    EXPECT_TRUE(plot.landIsRestoring);
    EXPECT_EQ(Standing(plot), std::vector<bool>(5, false));
    // A value of -1 means the tree has not been seen standing since the collection.
    std::vector<int> firstStanding(5, -1);
    for (int s = 1; s <= row_->RestoreTime; ++s) {
        Tick();
        for (int i = 0; i < 5; ++i)
            if (plot.trees[i]->isActive && firstStanding[i] < 0) firstStanding[i] = s;
    }
    // Equal times are allowed. Together with the next check this also proves that all five trees
    // came back: a tree still at -1 after the first would break the order, and the first itself
    // must be above 0.
    EXPECT_TRUE(std::is_sorted(firstStanding.begin(), firstStanding.end())) << "trees come back in order";
    EXPECT_GT(firstStanding[0], 0);
    EXPECT_FALSE(Timers().HaveKey(41)) << "idle again";
    EXPECT_FALSE(plot.landIsRestoring);
}

TEST_F(LumberingPlotTest, WoodWithoutPigsHasNoPigBonus) {
    Unlocked(41, SlotType::lumbering);
    LumberingLand& plot = MakePlot(41);
    // With no pig at that position GetRole gives 0, and the base amount of 50 then passes through
    // unchanged.
    EXPECT_EQ(plot.GetRole(0), 0);
    EXPECT_EQ(plot.GetFinalCount(50), 50);
    // RateAdd adds up the rates of the first levels, so 2 means the first two together and not the
    // second alone.
    EXPECT_EQ(plot.RateAdd(2), row_->LevelRate[0] + row_->LevelRate[1]);
}

// The worker window on a lumbering plot.
class WorkerPanelTest : public LumberingPlotTest {
  protected:
    // The same window serves lumbering and mining; the plot number and the role state in the
    // arguments decide which. Pigs must be on the plot before it opens, because the tests open a
    // new window after changing them.
    LumberingRoleUI& Open(int plot, RoleState state) {
        engine::GameObject* root = engine::GameObject::Create("UI_LumberingRole").Get();
        root->SetActive(false);
        LumberingRoleUI& ui = root->AddComponent<LumberingRoleUI>();
        ui.startButton = With<engine::Button>(root, "Start");
        ui.rateText = With<engine::Text>(root, "Rate");
        ui.predictTimeText = With<engine::Text>(Child(root, "Predict"), "Text");
        root->SetActive(true);
        engine::Args args{engine::Box(FrameData::FrameEnum::UI_LumberingRole), engine::Box(plot),
                          engine::Box(state)};
        ui.Init(args);
        return ui;
    }
    // Both helpers go straight to the stored role. Tire writes 0 without any notice, so it has to
    // run before the window opens.
    static int PP(int pig) { return Roles().GetRole(pig)->pp; }
    static void Tire(int pig) { Roles().GetRole(pig)->pp = 0; }
};

TEST_F(WorkerPanelTest, OnePigOffersNoStartTwoRestedPigsStartAndPay) {
    Unlocked(41, SlotType::lumbering);
    PigAt(41, RoleState::lumbering, 4001);
    LumberingRoleUI& one = Open(41, RoleState::lumbering);
    EXPECT_FALSE(one.startButton->gameObject().ActiveSelf());
    EXPECT_EQ(std::count(one.rateText->text.begin(), one.rateText->text.end(), '\n'), 1 + 5)
        << "the amount and one line per level";
    PigAt(41, RoleState::lumbering, 4002);
    LumberingRoleUI& two = Open(41, RoleState::lumbering);
    EXPECT_TRUE(two.startButton->gameObject().ActiveSelf());
    // The points are read before the start so that the cost is checked per pig. Each of the two
    // pays the full table value; they do not share it.
    const int pp0 = PP(4001), pp1 = PP(4002);
    const int cost = PPData::GetData(PPData::PPEnum::Lumbering)->value;
    two.StartWork();
    ASSERT_EQ(HeardOf(NoticeEnum::LUMBERINGSTART).size(), 1u);
    EXPECT_EQ(PP(4001), pp0 - cost);
    EXPECT_EQ(PP(4002), pp1 - cost);
}

TEST_F(WorkerPanelTest, ATiredPigStartsNothingAndGetsTheCoffee) {
    Unlocked(61, SlotType::mining);
    PigAt(61, RoleState::mining, 4001);
    PigAt(61, RoleState::mining, 4002);
    Tire(4002);
    LumberingRoleUI& ui = Open(61, RoleState::mining);
    const int pp0 = PP(4001);
    // Pig 4001 could afford the work, but one tired pig stops the whole start. Both must be
    // checked before either pays, otherwise 4001 would lose points for nothing.
    ui.StartWork();
    EXPECT_TRUE(HeardOf(NoticeEnum::LUMBERINGSTART).empty());
    EXPECT_EQ(PP(4001), pp0) << "nothing spent";
    ClearHeard();
    ui.GetCoffee();
    ASSERT_FALSE(HeardOf(NoticeEnum::FRAME_ADD).empty());
    // Argument 2 of the opened frame is the pig the coffee is for. It must be the tired one, not
    // simply the first on the plot.
    EXPECT_EQ(engine::Arg<int>(HeardOf(NoticeEnum::FRAME_ADD).back().args, 2), 4002);
    // During a run the start stays hidden.
    Timers().AddTimer(61, 1, engine::Clock::Now(), 100, 1, false);
    // The pig is rested again, so the running timer is the only reason left for the start to be
    // hidden.
    Roles().GetRole(4002)->pp = 100;
    LumberingRoleUI& running = Open(61, RoleState::mining);
    EXPECT_FALSE(running.startButton->gameObject().ActiveSelf());
}

// A mining plot with eight rock positions.
class MiningPlotTest : public LumberingPlotTest {
  protected:
    MiningLand& MakeMine(int id) {
        engine::GameObject* root = engine::GameObject::Create("Mine" + std::to_string(id)).Get();
        root->SetActive(false);
        MiningLand& plot = root->AddComponent<MiningLand>();
        plot.landID = id;
        plot.lockList = Look(root, "Lock");
        plot.buildingList = Look(root, "Building");
        plot.idleList = Look(root, "Idle");
        plot.restoreList = Look(root, "Restore");
        plot.runList = Look(root, "Run");
        plot.harvestButton = With<engine::Button>(root, "Harvest");
        // Positions 0 to 3 are the left half and 4 to 7 the right half. A layout fills three of
        // each, so six of the eight rocks show.
        for (int r = 0; r < 8; ++r)
            plot.mines.push_back(With<engine::SpriteRenderer>(root, "Rock" + std::to_string(r)));
        root->SetActive(true);
        return plot;
    }
    // The result lists the positions of the visible rocks in rising order, so two lists can be
    // compared directly.
    static std::vector<int> Shown(const MiningLand& plot) {
        std::vector<int> out;
        for (int r = 0; r < static_cast<int>(plot.mines.size()); ++r)
            if (plot.mines[r]->gameObject().ActiveSelf()) out.push_back(r);
        return out;
    }
};

TEST_F(MiningPlotTest, TheLayoutSurvivesARestartAndIsRedrawnAtCollection) {
    Unlocked(61, SlotType::mining);
    PigAt(61, RoleState::mining, 4001);
    PigAt(61, RoleState::mining, 4002);
    MiningLand& plot = MakeMine(61);
    ASSERT_EQ(plot.leftMines.size(), 3u);
    for (int r : plot.leftMines)
        EXPECT_LT(r, 4);
    for (int r : plot.rightMines)
        EXPECT_GE(r, 4);
    // This takes a copy of the layout, so it keeps the old values when the stored one is drawn
    // anew at collection.
    const auto layout = *MiningLayoutModule::Instance().GetMiningLand(61);
    const std::vector<int> shown = Shown(plot);
    Send(NoticeEnum::MININGSTART, {engine::Box(61)});
    Restart();
    MiningLand& again = MakeMine(61);
    EXPECT_EQ(*MiningLayoutModule::Instance().GetMiningLand(61), layout);
    EXPECT_EQ(Shown(again), shown);
    // A dig report of pig 1 in the last third of the run clears right rocks only.
    Tick(LumberingMiningData::GetData(61)->Time);
    // The pig decides the side: 4002 is the second pig and clears the right rocks, while the left
    // ones stay even though the run has ended.
    Send(NoticeEnum::DIGMINE, {engine::Box(61), engine::Box(4002)});
    for (int r : again.leftMines)
        EXPECT_TRUE(again.mines[r]->gameObject().ActiveSelf());
    for (int r : again.rightMines)
        EXPECT_FALSE(again.mines[r]->gameObject().ActiveSelf());
    Send(NoticeEnum::DIGMINE, {engine::Box(61), engine::Box(4777)});
    for (int r : again.leftMines)
        EXPECT_TRUE(again.mines[r]->gameObject().ActiveSelf()) << "a pig not on the plot clears nothing";
    const int stone = Items().GetItemsCount(3);
    Tick(60);
    again.Collect();
    EXPECT_GT(Items().GetItemsCount(3), stone);
    // Two draws could come out equal by chance, so this check depends on the seed; a change in how
    // many random numbers are used before it could upset it.
    EXPECT_NE(*MiningLayoutModule::Instance().GetMiningLand(61), layout)
        << "with this seed the new draw differs";
    EXPECT_EQ(Shown(again).size(), 6u) << "the new rocks show during the regrowth";
}

TEST_F(MiningPlotTest, AnUnreadableLayoutIsReplacedWithALog) {
    // The 99 in the third entry makes the layout unusable, since a picIndex has to be below 4. The
    // plot must replace the stored layout too and not only what it shows, which the loop at the
    // end checks.
    MiningLayoutModule::Instance().ChangeMiningLand(61, {{1, 0}, {2, 0}, {3, 99}, {4, 0}, {5, 0}, {6, 0}});
    MiningLand& plot = MakeMine(61);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "does not fit"));
    EXPECT_EQ(Shown(plot).size(), 6u);
    const auto stored = *MiningLayoutModule::Instance().GetMiningLand(61);
    for (const MiningLayout& e : stored)
        EXPECT_LT(e.picIndex, 4);
}

TEST_F(MiningPlotTest, TheResumeCheckClearsTheMapsPigsNearTheEnd) {
    // The mine has no timer, so its time left is 0, and that already counts as near the end.
    MakeMine(61);
    Send(NoticeEnum::CHECKMININGTHELASTONETASK);
    EXPECT_EQ(HeardOf(NoticeEnum::MININGREINITGAME).size(), 1u) << "an idle plot has 0 seconds left";
}

}  // namespace
}  // namespace lands_test
