/*
 * Runs the zoo map against the state modules: buying enclosures, stocking them, their income,
 * keeper visits, strolls and the animals' own movement. MakeZoo() instantiates the map and steps a
 * frame, and Pen() and OpenArea() work on that map, so it has to come first. State lives in the
 * slot, timer, item, role and animal modules, keyed by enclosure id, and the scene follows it
 * through notices; a test that changes the modules behind a running scene therefore sends a notice
 * such as REINITGAME or ZOOCHECK afterwards. An enclosure's timer stores the number of animals
 * present when its run began, which the income later averages with the present number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "buildings/Animal.h"
#include "buildings/AnimalButton.h"
#include "buildings/Zoo.h"
#include "buildings/Zoo2.h"
#include "buildings/ZooLand.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "lands/CoverZoo.h"
#include "state/AdReason.h"
#include "state/AnimalModule.h"
#include "state/MyTool.h"
#include "state/WalkingRoleModule.h"
#include "tables/ZooData.h"
#include "tests/lands/LandsFixture.h"
#include "world/Pig.h"
#include "world/RequestRoleType.h"

namespace zoo_test {
namespace {

using RT = RequestRoleType;
using KoroGame::AnimalModule;

// The shipped zoo map (controller, open area, enclosures 181 to 184, expansions), placed and
// started as the maps manager would, for a player past the guide.
class ZooTest : public lands_test::LandsTest {
  protected:
    void SetUp() override {
        LandsTest::SetUp();
        // The base class's list is copied before Listen() is called and put back with the four
        // extra notices appended, so ids_ covers both sets whatever Listen() leaves in it.
        auto ids = ids_;
        const std::vector<NoticeEnum> more{NoticeEnum::ADDZOOTASK, NoticeEnum::REMOVEANIMAL,
                                           NoticeEnum::ZOOCHECK, NoticeEnum::ADDANIMALTOZOO2};
        Listen(more);
        ids.insert(ids.end(), more.begin(), more.end());
        ids_ = ids;
    }
    Zoo& MakeZoo() {
        map_ = engine::Templates::Instantiate("Prefabs/Scenes/Zoo");
        EXPECT_TRUE(map_) << ErrorText();
        // One frame lets the new components start before a test touches them.
        StepFrames(1);
        return *map_->GetComponent<Zoo>();
    }
    // Empty entries in the list are skipped. An unknown id records a failure and still returns the
    // first enclosure, since the function has to return a reference.
    ZooLand& Pen(int id) {
        for (const auto& l : map_->GetComponent<Zoo>()->zooLands)
            if (l && l->landID == id) return *l;
        ADD_FAILURE() << "no enclosure " << id;
        return *map_->GetComponent<Zoo>()->zooLands.front();
    }
    Zoo2& OpenArea() { return *map_->GetComponentsInChildren<Zoo2>(true).front(); }
    // An unlocked enclosure holding the animals, with a keeper when `keeper` is not 0.
    void Stocked(int id, std::vector<int> animals, int keeper) {
        // An animal has to be owned before it can be assigned, so each one is added first and then
        // placed. With a keeper of 0 the working place is left as it was.
        Unlocked(id, SlotType::zoo);
        for (int a : animals) {
            AnimalModule::Instance().AddAnimal(a);
            AnimalModule::Instance().SetAnimalToZoo(a, id);
        }
        if (keeper) PigAt(id, RoleState::feeding, keeper);
    }
    // What the keeper's bonus makes of a count.
    static int Gain(int pig, int n) {
        // Entry 1 of the pig's bonuses is the share added to the yield: 30 with a bonus of 0.1
        // becomes 33.
        const std::vector<float> bonus = MyTool::GetRoleAllAddition(pig);
        return MyTool::ToIntMidpointRounding((1 + bonus[1]) * static_cast<float>(n));
    }
    static int Period(int id, int pig) {
        // Entry 0 shortens the period instead: 300 seconds with a bonus of 0.2 become 240.
        const std::vector<float> bonus = MyTool::GetRoleAllAddition(pig);
        return MyTool::ToIntMidpointRounding((1 - bonus[0]) * static_cast<float>(ZooData::GetData(id)->Time));
    }
    // Counts the waiting tasks of one type for one enclosure; strolls belong to no enclosure and
    // are counted under land 0.
    static int Queued(Zoo& zoo, int land, RT type) {
        int n = 0;
        for (const auto& [key, task] : zoo.Dispatch().dic)
            if (task.landID == land && task.type == type) ++n;
        return n;
    }

    engine::Ref<engine::GameObject> map_;
};

TEST_F(ZooTest, AnEnclosureIsBoughtBuiltStockedAndPaysAtMostTenPeriods) {
    Items().AddItems(1, 5000);
    MakeZoo();
    ZooLand& first = Pen(181);
    EXPECT_TRUE(PlotParts::Shown(first.buildButton));
    EXPECT_FALSE(PlotParts::Shown(Pen(182).buildButton)) << "bought in order";
    // The press only asks. Nothing is paid until Confirm() answers the question.
    first.PressBuild();
    Confirm();
    EXPECT_EQ(Items().GetItemsCount(1), 5000 - PlotParts::UnlockPrice(181));
    EXPECT_TRUE(HeardSound(25));
    // Five ticks see the building through; then the slot exists and the building timer is gone.
    for (int s = 0; s < 5; ++s)
        Tick();
    ASSERT_TRUE(Slots().HaveKey(181));
    EXPECT_EQ(Slots().dic.Find(181)->slotType, SlotType::zoo);
    EXPECT_FALSE(Timers().HaveKey(181));
    EXPECT_TRUE(PlotParts::Shown(first.setButton));
    EXPECT_TRUE(PlotParts::Shown(Pen(182).buildButton)) << "the next one is offered now";
    EXPECT_TRUE(PlotParts::Shown(first.sign)) << "no animal, no keeper";

    AnimalModule::Instance().AddAnimal(5001);
    StepFrames(1);
    // This notice has to do two things: assign the animal to the enclosure, and send REMOVEANIMAL
    // exactly once so that others can let go of it.
    Send(NoticeEnum::ADDANIMALTOZOO, {engine::Box(181), engine::Box(5001)});
    EXPECT_EQ(AnimalModule::Instance().FindAnimals(181), std::vector<int>{5001});
    ASSERT_EQ(HeardOf(NoticeEnum::REMOVEANIMAL).size(), 1u);
    ASSERT_EQ(first.AnimalObjects().size(), 1u);
    EXPECT_EQ(first.AnimalObjects()[0]->animalID, 5001);
    const int pig = PigAt(181, RoleState::feeding);
    // The keeper was placed directly in the module, so the scene is told to look at its workers
    // again. With an animal and a keeper both present the warning sign goes.
    Send(NoticeEnum::RESORTWORKINGROLE);
    EXPECT_FALSE(PlotParts::Shown(first.sign));
    Send(NoticeEnum::ZOOCHECK, {engine::Box(181)});
    const KoroGame::Timer* timer = Timers().GetTimerData(181);
    ASSERT_NE(timer, nullptr);
    // For an enclosure the timer's itemID is the number of animals at the start of the run, here
    // 1.
    EXPECT_EQ(timer->itemID, 1);
    EXPECT_EQ(timer->timeNeed, Period(181, pig));

    // Twenty-five periods pass, yet only ten are paid, which is why the sums below use 10 for the
    // single animal.
    Tick(timer->timeNeed * 25);
    EXPECT_TRUE(first.HarvestShown());
    // Taken right before the harvest, so the difference holds only the income and not what the
    // building cost.
    const int coins = Items().GetItemsCount(1);
    first.Harvest(false);
    auto row = ZooData::GetData(181);
    EXPECT_EQ(Items().GetItemsCount(MyTool::zooItemID), Gain(pig, 10 * row->Item504Coefficient));
    EXPECT_EQ(Items().GetItemsCount(1) - coins, Gain(pig, 10 * row->CoinCoefficient));
    EXPECT_EQ(Timers().GetTimes(181), 0) << "the next run starts at once";
    // The button is updated on the tick, so it disappears one tick after the timer has begun anew.
    Tick();
    EXPECT_FALSE(first.HarvestShown());
}

TEST_F(ZooTest, TheIncomeTakesTheMeanOfTheAnimalsInWholeNumbersAndTenPeriodsAtMost) {
    struct Case {
        // The base is the whole-number mean of started and now, times the periods up to ten. For 3
        // and 4 animals over 25 periods that is 7 / 2 = 3, times 10 = 30; for 1 and 0 the mean is
        // already 0, so nothing is paid however long it ran.
        int started, now, periods, base;
    } cases[] = {{3, 4, 25, 30}, {2, 2, 1, 2}, {1, 0, 4, 0}, {2, 5, 10, 30}};
    MakeZoo();
    int animal = 5001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.started * 100 + c.now);
        // The timer and the animals of the previous case are cleared, as both would otherwise
        // enter the next mean.
        Timers().DeleteTimer(181);
        for (int a : AnimalModule::Instance().FindAnimals(181))
            AnimalModule::Instance().FreeAnimal(a);
        std::vector<int> living;
        for (int k = 0; k < c.now; ++k)
            living.push_back(animal > 5008 ? (animal = 5001) : animal++);
        Stocked(181, living, 4001);
        // The run is dated back by its periods of 300 seconds plus one second, which puts it just
        // past the last period's end: 25 periods start 7501 seconds ago.
        Timers().AddTimer(181, c.started, engine::Clock::Now().AddSeconds(-300 * c.periods - 1), 300, 99999,
                          true);
        const std::vector<RewardSeri> reward = Pen(181).GetAllReward();
        ASSERT_EQ(reward.size(), 2u);
        EXPECT_EQ(reward[0].itemID, MyTool::zooItemID);
        EXPECT_EQ(reward[0].count, Gain(4001, c.base * ZooData::GetData(181)->Item504Coefficient));
        EXPECT_EQ(reward[1].itemID, 1);
        EXPECT_EQ(reward[1].count, Gain(4001, c.base * ZooData::GetData(181)->CoinCoefficient));
    }
}

TEST_F(ZooTest, ClosingTheWindowStartsProductionOnlyWithAnimalsAndStopsItWithoutAKeeper) {
    MakeZoo();
    Unlocked(181, SlotType::zoo);
    PigAt(181, RoleState::feeding);
    Send(NoticeEnum::ZOOCHECK, {engine::Box(181)});
    EXPECT_FALSE(Timers().HaveKey(181)) << "no animals";
    // The keeper is already in place, so only the animals are added.
    Stocked(181, {5001, 5002}, 0);
    Send(NoticeEnum::ZOOCHECK, {engine::Box(181)});
    ASSERT_TRUE(Timers().HaveKey(181));
    Tick(30);
    const int left = Timers().GetNextTime(181);
    // A check in the middle of a run must not restart it, or looking into the window would cost
    // the player the time already gained.
    Send(NoticeEnum::ZOOCHECK, {engine::Box(181)});
    EXPECT_EQ(Timers().GetNextTime(181), left) << "the second check changes nothing";
    // This test never unlocked 182; a check for it only has to pass without disturbing anything.
    Send(NoticeEnum::ZOOCHECK, {engine::Box(182)});
    Roles().FreeWorkingPlace(181);
    Send(NoticeEnum::ZOOCHECK, {engine::Box(181)});
    EXPECT_FALSE(Timers().HaveKey(181)) << "the keeper left";
    // A repeated check without a keeper must neither fail on the missing timer nor start a new
    // one.
    Send(NoticeEnum::ZOOCHECK, {engine::Box(181)});
    EXPECT_FALSE(Timers().HaveKey(181));
}

TEST_F(ZooTest, KeeperVisitsComeEvery40To99TicksAndWithoutAKeeperDoNotPileUp) {
    Zoo& zoo = MakeZoo();
    Stocked(181, {5001}, 0);
    // This second enclosure is unlocked but stays empty, so any request from it would show up in
    // the loop below.
    Unlocked(182, SlotType::zoo);
    // The enclosures were filled after the map had started, so the scene has to read them again.
    Send(NoticeEnum::REINITGAME);
    std::vector<int> gaps;
    int last = 0;
    for (int t = 1; t <= 600; ++t) {
        // Comparing the number of notices before and after a tick tells whether a visit was asked
        // for in it, and the distance to the previous one is a gap.
        const std::size_t before = HeardOf(NoticeEnum::ADDZOOTASK).size();
        Tick();
        if (HeardOf(NoticeEnum::ADDZOOTASK).size() > before) {
            gaps.push_back(t - last);
            last = t;
        }
    }
    // Even at the longest gap of 99 ticks, six visits fit into 600 ticks, as 6 * 99 = 594.
    ASSERT_GE(gaps.size(), 6u);
    for (int gap : gaps) {
        EXPECT_GE(gap, 40);
        EXPECT_LE(gap, 99);
    }
    for (const auto& h : HeardOf(NoticeEnum::ADDZOOTASK))
        EXPECT_EQ(engine::Arg<int>(h.args, 0), 181) << "the enclosure without animals never asks";
    // Several visits were asked for, but an equal one was already waiting, so the queue still
    // holds a single task.
    EXPECT_EQ(Queued(zoo, 181, RT::zooRequest), 1) << "one waiting visit, however long it waits";
    EXPECT_EQ(zoo.Dispatch().scrollTime, 0);
}

TEST_F(ZooTest, StrollsFollowTwiceTheFreeKeepersAndWaitWhileTasksWait) {
    struct Case {
        int keepers, first, every;
    } cases[] = {{1, 11, 11}, {3, 7, 7}, {6, 1, 2}, {8, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepers);
        Zoo& zoo = MakeZoo();
        SceneDispatch& d = zoo.Dispatch();
        // Replaces the search for free keepers by a list of the wanted length. The lambda refers
        // to c, which is fine as this map is destroyed before the pass ends.
        d.freeRoles = [&c] { return std::vector<int>(static_cast<std::size_t>(c.keepers), 4001); };
        d.makePig = nullptr;  // a started stroll just leaves the queue
        std::vector<int> queued;
        for (int t = 1; t <= 40; ++t) {
            d.Run();
            // A stroll is in the queue only between the run that adds it and the one that starts
            // it, so the queue is inspected after every run.
            if (Queued(zoo, 0, RT::stroll) > 0) queued.push_back(t);
        }
        ASSERT_GE(queued.size(), 2u);
        EXPECT_EQ(queued[0], c.first);
        for (std::size_t i = 1; i < queued.size(); ++i)
            EXPECT_EQ(queued[i] - queued[i - 1], c.every);
        // The map is destroyed and a frame passed before the next case builds its own, so that two
        // zoos do not run together.
        engine::GameObject::Destroy(map_.Get());
        StepFrames(1);
    }
}

TEST_F(ZooTest, AWaitingVisitWhoseKeeperWalksHoldsTheStrollCounter) {
    Zoo& zoo = MakeZoo();
    Stocked(181, {5001}, 4001);
    SceneDispatch& d = zoo.Dispatch();
    // Another keeper is free, so strolls would be possible; only the waiting visit can hold them
    // back.
    d.freeRoles = [] { return std::vector<int>{4002}; };
    // Marked as walking already, the enclosure's keeper cannot set out for the visit.
    KoroGame::WalkingRoleModule::Instance().AddWalkingRole(4001);
    Send(NoticeEnum::ADDZOOTASK, {engine::Box(181), engine::Box(RT::zooRequest)});
    Send(NoticeEnum::ADDZOOTASK, {engine::Box(181), engine::Box(RT::zooRequest)});
    EXPECT_EQ(Queued(zoo, 181, RT::zooRequest), 1);
    // Thirty runs are far more than the 11 after which a single free keeper would otherwise go for
    // a stroll.
    for (int t = 0; t < 30; ++t)
        d.Run();
    EXPECT_EQ(d.scrollTime, 0);
    EXPECT_EQ(Queued(zoo, 0, RT::stroll), 0);
    KoroGame::WalkingRoleModule::Instance().RemoveWalkingRole(4001);
    d.Run();
    EXPECT_EQ(Queued(zoo, 181, RT::zooRequest), 0) << "the keeper set out";
    // The visit goes to the enclosure's own keeper, 4001, and not to 4002 from the list of free
    // ones.
    ASSERT_EQ(d.roles.size(), 1u);
    EXPECT_EQ(d.roles[0]->roleID, 4001);
}

TEST_F(ZooTest, OneKeyCollectsEveryCollectableEnclosureOnce) {
    MakeZoo();
    Stocked(181, {5001, 5002}, 4001);
    Stocked(182, {5003}, 4002);
    Stocked(183, {5004}, 4003);
    const auto now = engine::Clock::Now();
    // With periods of 300 seconds, 601 seconds make two full ones and 2000 make six, while 183 has
    // only just begun and has nothing to collect.
    Timers().AddTimer(181, 2, now.AddSeconds(-601), 300, 99999, true);
    Timers().AddTimer(182, 1, now.AddSeconds(-2000), 300, 99999, true);
    Timers().AddTimer(183, 1, now, 300, 99999, true);
    Send(NoticeEnum::REINITGAME);
    Tick();
    ASSERT_TRUE(Pen(181).HarvestShown());
    ASSERT_FALSE(Pen(183).HarvestShown());
    // Worked out before the harvest, because collecting starts the timers again and the rewards
    // would then be empty. Entry 1 is the coins.
    const int expected = Pen(181).GetAllReward()[1].count + Pen(182).GetAllReward()[1].count;
    const int coins = Items().GetItemsCount(1);
    Send(NoticeEnum::ONEKEYHARVEST_ZOO);
    EXPECT_EQ(Items().GetItemsCount(1) - coins, expected);
    EXPECT_EQ(Timers().GetTimes(181), 0);
    EXPECT_EQ(Timers().GetTimes(182), 0);
    EXPECT_FALSE(Pen(181).HarvestShown());
    const int after = Items().GetItemsCount(1);
    // Clears the first harvest's window from the record, so that the second, empty harvest can be
    // seen to open none.
    ClearHeard();
    Send(NoticeEnum::ONEKEYHARVEST_ZOO);
    EXPECT_EQ(Items().GetItemsCount(1), after);
    EXPECT_TRUE(Opened().empty()) << "nothing to show";
}

TEST_F(ZooTest, FreeAnimalsRoamTheOpenAreaOnceAndMoveBetweenItAndTheEnclosures) {
    // These two stay unassigned and belong in the open area, while 5003 goes to an enclosure. All
    // are set before the map is made, so its start has to place them.
    AnimalModule::Instance().AddAnimal(5001);
    AnimalModule::Instance().AddAnimal(5002);
    Stocked(181, {5003}, 4001);
    MakeZoo();
    Zoo2& area = OpenArea();
    ASSERT_EQ(area.AnimalObjects().size(), 2u);
    for (const auto& a : area.AnimalObjects()) {
        const engine::Vec3 p = a->gameObject().transform().Position();
        EXPECT_GE(p.x, area.minX);
        EXPECT_LE(p.x, area.maxX);
        EXPECT_GE(p.y, area.minY);
        EXPECT_LE(p.y, area.maxY);
    }
    EXPECT_FLOAT_EQ(area.maxY - area.minY, 3);
    EXPECT_FLOAT_EQ(area.maxX - area.minX, 2);
    // Set up again, neither the open area nor an enclosure keeps a second herd.
    area.Init();
    Send(NoticeEnum::REINITGAME);
    StepFrames(1);
    EXPECT_EQ(area.AnimalObjects().size(), 2u);
    EXPECT_EQ(Pen(181).AnimalObjects().size(), 1u);
    // Searches the whole scene and not the lists of the area or the enclosures, so an object that
    // was dropped from a list but never destroyed is counted too.
    auto count = [](int id) {
        int n = 0;
        for (const auto& root : engine::Engine::Current().Roots())
            for (Animal* a : root->GetComponentsInChildren<Animal>(true))
                if (a->animalID == id) ++n;
        return n;
    };
    EXPECT_EQ(count(5001), 1);
    EXPECT_EQ(count(5003), 1);

    // Taken out through its cell: free again, its enclosure object goes, one roams the area.
    engine::GameObject* cellObject = engine::GameObject::Create("Cell").Get();
    AnimalButton& cell = cellObject->AddComponent<AnimalButton>();
    cell.Init(181);
    cell.Set(5003);
    cell.Remove();
    StepFrames(1);
    EXPECT_EQ(AnimalModule::Instance().FindAnimals(181), std::vector<int>{});
    // Still exactly one: the object in the enclosure is gone and a new one roams the open area.
    EXPECT_EQ(count(5003), 1);
    // Either outcome will do, an emptied list or an entry whose object no longer exists.
    EXPECT_TRUE(Pen(181).AnimalObjects().empty() || !Pen(181).AnimalObjects()[0]);
    // Put back in through the bag's choice: the roaming object goes.
    Send(NoticeEnum::ADDANIMALTOZOO, {engine::Box(181), engine::Box(5001)});
    StepFrames(1);
    EXPECT_EQ(count(5001), 1);
    EXPECT_EQ(AnimalModule::Instance().FindAnimals(181), std::vector<int>{5001});
}

TEST_F(ZooTest, AnAnimalRestsFiveToTenTicksThenWalksFacingItsWay) {
    engine::Ref<engine::GameObject> o = engine::Templates::Instantiate(Animal::kTemplate, {0, 0, 0});
    ASSERT_TRUE(o);
    Animal& animal = *o->GetComponent<Animal>();
    // Limits the walk to a square from -1 to 1 in both directions, so each target lies close by.
    animal.SetAnimalID(5002, 1, -1, 1, -1);
    for (int round = 0; round < 6; ++round) {
        ASSERT_FALSE(animal.isRun);
        EXPECT_GE(animal.idleTime, 5);
        EXPECT_LE(animal.idleTime, 10);
        // Read before the ticks, as the number of ticks to wait must not change while they run.
        const int rest = animal.time;
        for (int t = 0; t < rest; ++t)
            Tick();
        ASSERT_TRUE(animal.isRun);
        EXPECT_EQ(animal.animator->CurrentStateName(), "walk");
        const engine::Vec3 from = o->transform().Position();
        // The figure is turned when its target lies further right, and left as it is otherwise.
        EXPECT_EQ(o->transform().Turned(), animal.targetPos.x > from.x);
        const float dx = animal.targetPos.x - from.x, dy = animal.targetPos.y - from.y;
        // A walk takes five seconds for each unit of distance, so 0.6 across and 0.8 up is one
        // unit and takes 5 seconds. The extra 0.1 makes sure the animal has arrived, and the next
        // round begins by expecting it at rest.
        StepSeconds(5 * std::sqrt(dx * dx + dy * dy) + 0.1);
        Tick();
    }
}

TEST_F(ZooTest, AFailedAdLeavesAnExpansionAsItWas) {
    MakeZoo();
    CoverZoo& covers = *map_->GetComponentsInChildren<CoverZoo>(true).front();
    Timers().AddTimer(274, 0, engine::Clock::Now(), 1800, 1, false);
    covers.Init();
    covers.PressSpeedUp(1);
    // The last ad request carries the reason as argument 1 and the function to call with the
    // result as argument 2. The arguments are copied, so they stay valid whatever is sent later.
    const engine::Args a = HeardOf(NoticeEnum::FRAME_ADD).back().args;
    EXPECT_EQ(engine::Arg<AdReason>(a, 1), AdReason::ZooCoverTIme);
    const int before = Timers().GetNextTime(274);
    // Plays the ad's part by answering with false. The remaining time must stay the same, and the
    // tick after it must not open the expansion.
    engine::Arg<AdCallback>(a, 2)(AdReason::ZooCoverTIme, false);
    EXPECT_EQ(Timers().GetNextTime(274), before);
    Tick();
    EXPECT_FALSE(Slots().HaveKey(274));
}

}  // namespace
}  // namespace zoo_test
