/*
 * Drives the farm and harbour controllers through notices and reads the result from their
 * SceneDispatch. ADD and CANCEL notices change the task queue in dic, and a RUN notice is one
 * tick, which can start queued tasks and queue strolls. Tests therefore set up slots, pigs and
 * targets first, then send notices, then look at dic, roles and taskID. Expansion and home level
 * are covered through the targets and stages they change.
 */
#include <gtest/gtest.h>

#include "lands/CoverFarm.h"
#include "lands/Farm.h"
#include "lands/Fish.h"
#include "lands/Land.h"
#include "lands/Trade.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/WalkingRoleModule.h"
#include "tables/BuildingData.h"
#include "tests/lands/LandsFixture.h"
#include "world/Pig.h"

namespace lands_test {
namespace {

using RT = RequestRoleType;

class ControllersTest : public LandsTest {
  protected:
    // A farm controller with a home point and one part holding three normal and
    // one special stroll target.
    Farm& MakeFarm() {
        engine::GameObject* root = engine::GameObject::Create("Farm").Get();
        // The root stays inactive until home and the target parts are filled in, so that
        // activation finds the farm complete.
        root->SetActive(false);
        Farm& farm = root->AddComponent<Farm>();
        farm.home = engine::Ref<engine::GameObject>(Child(root, "Home"));
        engine::GameObject* part = Child(root, "Part0");
        engine::GameObject* pigs = Child(part, "Pigs");
        engine::GameObject* normal = Child(pigs, "Normal");
        engine::GameObject* special = Child(pigs, "Special");
        for (int i = 0; i < 3; ++i)
            Child(normal, "Stroll" + std::to_string(i))->transform().SetPosition({0, i * 1.0f, 0});
        Child(special, "CatchBug0");
        engine::GameObject* visitors = Child(part, "Visitors");
        Child(Child(visitors, "Normal"), "Visit0");
        Child(visitors, "Special");
        farm.targetParts = {engine::Ref<engine::GameObject>(part)};
        root->SetActive(true);
        // Part 0 is the one opened from the start; the notice makes the farm use the stroll
        // targets of that part.
        Send(NoticeEnum::UPDATEUNLOCKPART_FARM, {engine::Box(0)});
        return farm;
    }
    // The arguments are boxed in the order land, then type. Cancel and harbour notices take the
    // same pair, so this helper sends them too.
    static void Add(NoticeEnum id, int land, RT type) { Send(id, {engine::Box(land), engine::Box(type)}); }
    // Counts tasks still waiting in the queue; a task that has started is no longer found here.
    static int Count(const SceneDispatch& d, int land, RT type) {
        int n = 0;
        for (const auto& [key, task] : d.dic)
            if (task.landID == land && task.type == type) ++n;
        return n;
    }
    // k pigs in the farm's worker pool: one at each of the first k farm work
    // places.
    void Pool(int k) {
        // Places run from 121 and pig ids from 4001 in step, so Pool(2) puts pig 4001 at place 121
        // and pig 4002 at place 122.
        for (int i = 0; i < k; ++i) {
            Unlocked(121 + i, SlotType::farmRole);
            PigAt(121 + i, RoleState::planting, 4001 + i);
        }
    }
};

// The refusal depends on both the plot and the type: plot 2 may still queue its own watering, and
// a repeated harvest on plot 1 is accepted, giving two entries.
TEST_F(ControllersTest, ASecondWateringIsRefusedWhileASecondHarvestIsQueued) {
    Farm& farm = MakeFarm();
    Add(NoticeEnum::ADDFARMTASK, 1, RT::watering);
    Add(NoticeEnum::ADDFARMTASK, 1, RT::watering);
    Add(NoticeEnum::ADDFARMTASK, 2, RT::watering);
    Add(NoticeEnum::ADDFARMTASK, 1, RT::harvest_Farm);
    Add(NoticeEnum::ADDFARMTASK, 1, RT::harvest_Farm);
    EXPECT_EQ(Count(farm.Dispatch(), 1, RT::watering), 1);
    EXPECT_TRUE(Logs().Contains("还有未执行的相同任务"));
    EXPECT_EQ(Count(farm.Dispatch(), 2, RT::watering), 1);
    EXPECT_EQ(Count(farm.Dispatch(), 1, RT::harvest_Farm), 2);

    Add(NoticeEnum::CANCELFARMTASK, 1, RT::harvest_Farm);
    EXPECT_EQ(Count(farm.Dispatch(), 1, RT::harvest_Farm), 0) << "a cancel removes every match";
    EXPECT_EQ(Count(farm.Dispatch(), 1, RT::watering), 1) << "other types stay";
}

// The first stroll takes one tick more than the later ones, because the count starts at 0 but goes
// back to 1 after a stroll. With 1 pig the strolls fall on ticks 12 and 23, with 3 pigs on ticks
// 10 and 19, and with 11 pigs on ticks 2 and 3.
TEST_F(ControllersTest, WithKPigsStrollsComeEveryTwelveMinusKTicks) {
    for (int k : {1, 3, 11}) {
        Restart();
        Farm& farm = MakeFarm();
        Pool(k);
        // The strolls are counted as they are queued; no pig object walks off with a pool pig.
        farm.Dispatch().makePig = [](engine::Vec3) { return engine::Ref<Pig>(); };
        std::vector<int> at;
        // Forty ticks are enough for two strolls even in the slowest case, one pig, where the
        // second comes at tick 23.
        for (int tick = 1; tick <= 40; ++tick) {
            const int before = farm.Dispatch().taskID;
            Send(NoticeEnum::RUN);
            // taskID grows when a task is queued, so a rise within one tick marks a new stroll.
            if (farm.Dispatch().taskID > before) at.push_back(tick);
        }
        // Stops here if fewer than two strolls came, since at[0] and at[1] are read next.
        ASSERT_GE(at.size(), 2u) << k;
        EXPECT_EQ(at[0], std::max(1, 13 - k)) << k << " pigs";
        EXPECT_EQ(at[1] - at[0], std::max(1, 12 - k)) << k << " pigs";
        engine::GameObject::DestroyImmediate(&farm.gameObject());
    }
}

TEST_F(ControllersTest, AnEmptyPoolQueuesNoStrollAndTheTutorialHoldsFarmStrolls) {
    Farm& farm = MakeFarm();
    for (int i = 0; i < 20; ++i)
        Send(NoticeEnum::RUN);
    EXPECT_EQ(farm.Dispatch().taskID, 0);
    // Without pigs the stroll count does not even advance.
    EXPECT_EQ(farm.Dispatch().scrollTime, 0);

    SeedGuide(10);
    Restart();
    Farm& tutorial = MakeFarm();
    Pool(1);
    // Twelve ticks is when the first stroll of a single pig would be due, so a missing task here
    // is the guide's doing and not a matter of waiting.
    for (int i = 0; i < 12; ++i)
        Send(NoticeEnum::RUN);
    EXPECT_EQ(tutorial.Dispatch().taskID, 0) << "no stroll while the guide runs";
    EXPECT_EQ(tutorial.Dispatch().scrollTime, 1) << "the count starts again all the same";
}

// The plots used here fit two plots to a work place, 121 + (plot - 1) / 2: plot 1 gives 121, plot
// 3 gives 122 and plot 9 gives 125. A task whose pig is walking or absent stays in the queue, and
// the tasks behind it are still tried in the same tick.
TEST_F(ControllersTest, APlotTaskStartsWithItsPigAndAWalkingPigDoesNotBlockTheQueue) {
    Farm& farm = MakeFarm();
    Unlocked(121, SlotType::farmRole);
    Unlocked(122, SlotType::farmRole);
    PigAt(121, RoleState::planting, 4001);
    PigAt(122, RoleState::planting, 4002);
    KoroGame::WalkingRoleModule::Instance().AddWalkingRole(4001);
    Add(NoticeEnum::ADDFARMTASK, 1, RT::watering);  // plot 1's pig walks
    Add(NoticeEnum::ADDFARMTASK, 3, RT::watering);  // plot 3 belongs to place 122
    Add(NoticeEnum::ADDFARMTASK, 9, RT::recorded);  // place 125 has no pig
    Send(NoticeEnum::RUN);
    EXPECT_EQ(Count(farm.Dispatch(), 1, RT::watering), 1);
    EXPECT_EQ(Count(farm.Dispatch(), 3, RT::watering), 0) << "started in the same tick";
    EXPECT_EQ(Count(farm.Dispatch(), 9, RT::recorded), 1) << "stays queued";
    // Must hold before roles[0] is read; just the pig for plot 3 may have come out.
    ASSERT_EQ(farm.Dispatch().roles.size(), 1u);
    EXPECT_EQ(farm.Dispatch().roles[0]->roleID, 4002);
    EXPECT_TRUE(farm.Dispatch().PigInScene(4002));
}

TEST_F(ControllersTest, StrollDrawsSkipTheLastTwoTargets) {
    Farm& farm = MakeFarm();
    SceneDispatch& d = farm.Dispatch();
    for (int i = 0; i < 30; ++i) {
        // Both numbers are copied before the draw, because the draw itself moves them on.
        const int a = d.lastLastNum, b = d.lastNum;
        const int drawn = d.GetRandomPigScrollTargetNum();
        EXPECT_NE(drawn, a);
        EXPECT_NE(drawn, b);
    }
    d.pigScrollNormalTargets.resize(2);
    d.pigScrollSpecialTargets.clear();
    // With two targets the history can exclude both, and the draw then falls back to 0. From (0,
    // 0) the free target is 1; the history (0, 1) leaves none and gives 0; (1, 0) again gives 0;
    // that brings back (0, 0), so the pattern 1, 0, 0 repeats.
    d.lastNum = d.lastLastNum = 0;
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i)
        seen.push_back(d.GetRandomPigScrollTargetNum());
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0, 1, 0, 0}));
}

TEST_F(ControllersTest, ReInitGameEmptiesTheQueueAndTakesThePigsOff) {
    Farm& farm = MakeFarm();
    Pool(2);
    Add(NoticeEnum::ADDFARMTASK, 1, RT::watering);
    Send(NoticeEnum::RUN);
    ASSERT_FALSE(farm.Dispatch().roles.empty());
    // No RUN follows this task, so at the reset one pig is out and one task is still queued, and
    // both kinds of state have to be cleared.
    Add(NoticeEnum::ADDFARMTASK, 3, RT::watering);
    Send(NoticeEnum::REINITGAME);
    StepFrames(1);
    EXPECT_EQ(farm.Dispatch().dic.Count(), 0);
    // The roles are checked after this notice, not straight after the reset.
    Send(NoticeEnum::UPDATEWALKINGROLES);
    EXPECT_TRUE(farm.Dispatch().roles.empty());
    EXPECT_FALSE(KoroGame::WalkingRoleModule::Instance().IsWalking(4001));
}

TEST_F(ControllersTest, OneKeyHarvestMergesTheRewardsAndAnEmptyOneShowsNothing) {
    // Rewards with the same id are added up, 5 + 3 = 8 for id 31, while id 505 keeps its entry and
    // place.
    EXPECT_EQ(Farm::GetAddReward({{31, 5}, {505, 2}}, {31, 3}), (std::vector<RewardSeri>{{31, 8}, {505, 2}}));
    Farm& farm = MakeFarm();
    Send(NoticeEnum::ONEKEYHARVEST_FARM);
    EXPECT_TRUE(Opened().empty());
    (void)farm;
}

// Part 1 adds one target to each filled list: normal strolls go from 3 to 4, special visitor
// targets from 0 to 1, and normal visitor targets from 1 to 2.
TEST_F(ControllersTest, AnOpenedExpansionAddsItsStrollAndVisitorTargets) {
    Farm& farm = MakeFarm();
    engine::GameObject* part1 = Child(&farm.gameObject(), "Part1");
    engine::GameObject* pigs = Child(part1, "Pigs");
    Child(Child(pigs, "Normal"), "Stroll0");
    Child(pigs, "Special");
    engine::GameObject* visitors = Child(part1, "Visitors");
    Child(Child(visitors, "Normal"), "Visit0");
    Child(Child(visitors, "Special"), "Look0");
    farm.targetParts.emplace_back(part1);
    // Listening starts before the expansion opens, so that its notice is recorded for the check at
    // the end.
    Listen({NoticeEnum::UPDATEVISITORNORMALTARGETS});
    engine::GameObject* covers = engine::GameObject::Create("Covers").Get();
    covers->SetActive(false);
    CoverFarm& cover = covers->AddComponent<CoverFarm>();
    cover.slotID1 = 271;
    cover.slotID2 = 272;
    cover.slotID3 = 273;
    covers->SetActive(true);
    // Adding a part to targetParts alone changes nothing; its targets join when the expansion
    // opens.
    EXPECT_EQ(farm.Dispatch().pigScrollNormalTargets.size(), 3u);
    Timers().AddTimer(271, 0, engine::Clock::Now(), 1800, 1, false);
    // Init runs once the timer exists; when the 1800 seconds are over, slot 271 is there and the
    // farm has taken in part 1.
    cover.Init();
    Tick(1800);
    EXPECT_TRUE(Slots().HaveKey(271));
    EXPECT_EQ(farm.Dispatch().pigScrollNormalTargets.size(), 4u);
    EXPECT_EQ(farm.Dispatch().visitorScrollSpecialTargets.size(), 1u);
    ASSERT_FALSE(HeardOf(NoticeEnum::UPDATEVISITORNORMALTARGETS).empty());
    EXPECT_EQ(
        engine::Arg<std::vector<engine::Vec3>>(HeardOf(NoticeEnum::UPDATEVISITORNORMALTARGETS).back().args, 0)
            .size(),
        2u);
}

// The look is the level less 3: level 3 shows stage 0, level 4 stage 1 and level 5 stage 2, with
// the other two stages hidden.
TEST_F(ControllersTest, TheHarbourShowsTheLookOfTheHomeLevel) {
    for (auto [level, look] : {std::pair{3, 0}, {4, 1}, {5, 2}}) {
        Restart();
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        // The slot is taken out first, so that the statue can be added again with the level under
        // test.
        Slots().RemoveSlot(statue);
        Slots().AddSlot(statue, SlotSeri(statue, level, SlotType::building));
        engine::GameObject* root = engine::GameObject::Create("Trade").Get();
        root->SetActive(false);
        Trade& trade = root->AddComponent<Trade>();
        for (int i = 0; i < 3; ++i)
            trade.stages.emplace_back(Child(root, "Stage" + std::to_string(i)));
        root->SetActive(true);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(trade.stages[i]->ActiveSelf(), i == look) << "level " << level;
        Add(NoticeEnum::ADDTRADETASK, 5, RT::stroll);
        Send(NoticeEnum::RUN);
        EXPECT_EQ(trade.Dispatch().dic.Count(), 1) << "a plot task on the harbour never starts";
        engine::GameObject::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace lands_test
