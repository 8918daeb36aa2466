// The walking pig on a small fixture field: walking and running, the work routines with their
// reports and sounds, removal, the trips, the speech bubble and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Box.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/ui/Button.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/AnimalModule.h"
#include "state/TimerModule.h"
#include "state/WalkingRoleModule.h"
#include "tables/PigAnimationData.h"
#include "tables/PigVisitorData.h"
#include "tests/support/GameTest.h"
#include "world/GameScenesManager.h"
#include "world/Pig.h"
#include "world/PigDialog.h"
#include "world/Visitor.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using KoroGame::WalkingRoleModule;
using R = RequestRoleType;
using Scene = GameScenesManager::Scene;

// The tests use kRole + 1 and kPlot + 1 as a different pig and a different plot, whose notices
// must be ignored.
constexpr int kRole = 4001;
constexpr int kPlot = 101;

// One recorded notice. Arguments of other types are dropped, so an index into `ints` counts
// integers only and can differ from the argument's position.
struct Caught {
    NoticeEnum id;
    std::vector<int> ints;  // the int arguments
    double at;              // game time
};

// A walkable field of 10 x 6 units around the origin, with a closed-off island on the right
// (x 6 to 8), a maps manager whose current map the test sets, and a recorder of the notices.
class PigTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterFrameworkComponents();
        // Fixes the random draws, so that a test sees the same pigs on each run.
        engine::Random::Seed(11);
        // From (-6, -4), 160 by 80 cells of 0.1 reach to (10, 4). That takes in the field (x -5 to
        // 5, y -3 to 3) and the island (x 6 to 8, y -1 to 1).
        engine::Navigation::Current().Configure({-6, -4}, 0.1f, 160, 80);
        MakeArea({0, 0}, {10, 6});
        // The strip between x = 5 and x = 6 belongs to neither area, so no path leads from the
        // field to the island.
        MakeArea({7, 0}, {2, 2});
        // The scan comes after both areas exist and before a pig asks for a path.
        engine::Navigation::Current().Rescan();
        // An inactive manager: only its current map is read.
        Ref<GameObject> holder = GameObject::Create("Manager");
        holder->SetActive(false);
        manager_ = &holder->AddComponent<GameScenesManager>();
        GameScenesManager::instance = Ref<GameScenesManager>(manager_);
        manager_->sceneNow = Scene::home;
        // Only the notices listed here are recorded. For an id that is not in the list HeardOf
        // returns nothing, and a check for silence would pass without proving anything.
        for (NoticeEnum id :
             {NoticeEnum::LISTENFEED, NoticeEnum::LISTENHARVEST, NoticeEnum::LISTENRUN,
              NoticeEnum::CLOSEHARVESTBUTTON, NoticeEnum::PLAYSOUND, NoticeEnum::SHAKETREE,
              NoticeEnum::CUTTREE, NoticeEnum::STOPSHAKETREE, NoticeEnum::DIGMINE, NoticeEnum::PUTMINE,
              NoticeEnum::TRADEOUT, NoticeEnum::TRADEIN, NoticeEnum::TRADEEND, NoticeEnum::FRAME_ADD})
            NoticeTool::RegisterNotice(id, NoticeCall::Bind(this, [this](NoticeEnum n, engine::Args& a) {
                                           Caught h{n, {}, engine::Time::TimeSinceStart()};
                                           for (const engine::Box& b : a)
                                               if (const int* v = b.TryGet<int>()) h.ints.push_back(*v);
                                           heard_.push_back(h);
                                       }));
    }
    void TearDown() override {
        // The instance is static and would outlive the test, so it is cleared before the base
        // fixture takes the world down.
        GameScenesManager::instance.Reset();
        GameTest::TearDown();
    }

    static void MakeArea(engine::Vec2 centre, engine::Vec2 size) {
        Ref<GameObject> o = GameObject::Create("Ground");
        o->transform().SetPosition({centre.x, centre.y, 0});
        o->AddComponent<engine::NavArea>().size = size;
    }

    // A failed creation is reported here with the logged errors, but an empty reference is still
    // returned to the caller.
    Ref<Pig> MakePig(Vec3 at = {-3, 0, 0}) {
        Ref<Pig> pig = Pig::Instantiate(at);
        EXPECT_TRUE(pig) << ErrorText();
        return pig;
    }
    // Steps frames until the condition holds or `seconds` of game time have passed.
    bool StepUntil(const std::function<bool()>& done, double seconds = 60) {
        // Counts on 60 frames per second: the default of 60 s allows 3600 frames, and 0.2 s allows
        // 12.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            // The condition is asked before stepping, so one that already holds costs no frame.
            // The last return asks once more, after the final frame.
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
    // Returns copies in the order they were heard, so the front is the earliest notice and the
    // back the latest.
    std::vector<Caught> HeardOf(NoticeEnum id) const {
        std::vector<Caught> out;
        for (const Caught& h : heard_)
            if (h.id == id) out.push_back(h);
        return out;
    }
    static std::string BodyState(const Pig& pig) { return pig.anim->CurrentStateName(); }
    static std::string MarkState(const Pig& pig) { return pig.markAnim->CurrentStateName(); }
    static float PlayTimeOf(const std::string& name) { return PigAnimationData::GetData(name)->PlayTime; }
    // A timer under the plot with `left` seconds to its next repeat (of 100 s, 3 repeats).
    static void PlotTimer(int left) {
        // The start is moved into the past: for 60 seconds left it lies 40 s ago, and the first
        // repeat of 100 s is then 60 s away.
        TimerModule::Instance().AddTimer(kPlot, 0, engine::Clock::Now().AddSeconds(left - 100), 100, 3, true);
    }

    GameScenesManager* manager_ = nullptr;
    std::vector<Caught> heard_;
};

// Follows one pig through its whole errand. It is in the walking set on its way out, leaves the
// set when it turns home, is in it again for the half second in which it vanishes, and is out of
// it at the end.
TEST_F(PigTest, AWateringPigWorksAtAPlotWithTimeLeftReportsAndVanishesAtHome) {
    // The pig looks at the plot's timer only after arriving, so the time left has to outlast the
    // walk as well.
    PlotTimer(60);
    Ref<Pig> pig = MakePig();
    pig->SetTarget_2(kRole, {-3, 0, 0}, {2, 0, 0}, kPlot, R::watering);
    EXPECT_TRUE(WalkingRoleModule::Instance().IsWalking(kRole));
    StepFrames(1);
    EXPECT_EQ(MarkState(*pig), "ExclamationMark");
    EXPECT_FALSE(pig->pigDialog->ActiveSelf());
    StepSeconds(1.05);
    EXPECT_TRUE(pig->pigDialog->ActiveSelf()) << "the startWork line 1 s after SetTarget_2";
    EXPECT_EQ(BodyState(*pig), "WalkRight");

    ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
    EXPECT_NEAR(pig->transform().Position().x, 2, 0.02);
    StepFrames(1);
    EXPECT_EQ(BodyState(*pig), "IdleUp");
    ASSERT_TRUE(StepUntil([&] { return BodyState(*pig) == "Watering"; }, 1));
    const double wateringFrom = engine::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return !HeardOf(NoticeEnum::LISTENFEED).empty(); }, 5));
    // The report comes at the end of the animation, and the expected length is read from the
    // animation table, so a changed table row does not break the test.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - wateringFrom, PlayTimeOf("Watering"), 0.05);
    EXPECT_EQ(HeardOf(NoticeEnum::LISTENFEED)[0].ints, std::vector<int>{kPlot});

    // Turning home also clears `reached`. Otherwise the next wait would end at once, with the pig
    // still at the plot.
    ASSERT_TRUE(StepUntil([&] { return pig->type == R::onlyGO; }, 1));
    EXPECT_FALSE(WalkingRoleModule::Instance().IsWalking(kRole)) << "GoHome takes it off the walking set";
    ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
    const double homeAt = engine::Time::TimeSinceStart();
    EXPECT_NEAR(pig->transform().Position().x, -3, 0.02);
    EXPECT_TRUE(WalkingRoleModule::Instance().IsWalking(kRole)) << "marked while it vanishes";
    ASSERT_TRUE(StepUntil([&] { return !pig; }, 2));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - homeAt, 0.5, 0.05);
    EXPECT_FALSE(WalkingRoleModule::Instance().IsWalking(kRole));
    EXPECT_EQ(ErrorText(), "");
}

// Each case gives the plot a state in which its work makes no sense. The pig must then show the
// question mark, send no report and walk home.
TEST_F(PigTest, AChecklessPlotShowsTheQuestionMarkReportsNothingAndGoesHome) {
    struct Case {
        const char* what;
        R type;
        // Seconds to the next repeat of the plot's timer, as PlotTimer takes them.
        int timerLeft;  // -1: no timer
        NoticeEnum report;
    };
    const Case cases[] = {
        {"watering with 9 s left", R::watering, 9, NoticeEnum::LISTENFEED},
        {"watering, timer deleted", R::watering, -1, NoticeEnum::LISTENFEED},
        {"feeding with 5 s left", R::feedFish, 5, NoticeEnum::LISTENFEED},
        {"harvest of an unripe crop", R::harvest_Farm, 50, NoticeEnum::LISTENHARVEST},
        {"harvest of growing fish", R::harvest_Fish, 50, NoticeEnum::LISTENHARVEST},
        {"sowing without a timer", R::RunLand_Farm, -1, NoticeEnum::LISTENRUN},
        {"a record with 3 s left", R::recorded, 3, NoticeEnum::LISTENFEED},
        {"a zoo without animals", R::zooRequest, 50, NoticeEnum::LISTENFEED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The timer of the previous case is removed first, so a case with -1 really runs without
        // one.
        TimerModule::Instance().DeleteTimer(kPlot);
        if (c.timerLeft >= 0) PlotTimer(c.timerLeft);
        heard_.clear();
        Ref<Pig> pig = MakePig({0, 0, 0});
        pig->SetTarget_2(kRole, {0, 0, 0}, {0.5f, 0, 0}, kPlot, c.type);
        ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
        ASSERT_TRUE(StepUntil([&] { return MarkState(*pig) == "QuestionMark"; }, 1));
        ASSERT_TRUE(StepUntil([&] { return pig->type == R::onlyGO; }, 1)) << "0.5 s later it goes home";
        EXPECT_TRUE(HeardOf(c.report).empty());
        // Waits until the pig is gone, because the next case uses the same role and plot.
        ASSERT_TRUE(StepUntil([&] { return !pig; }));
    }
}

// Tries both sides of the limit: 9 seconds left are too few and 10 are enough.
TEST_F(PigTest, WateringNeedsMoreThanNineSecondsLeftWhenThePigLooks) {
    for (int left : {9, 10}) {
        SCOPED_TRACE(left);
        TimerModule::Instance().DeleteTimer(kPlot);
        heard_.clear();
        Ref<Pig> pig = MakePig({0, 0, 0});
        // With no way to walk, only the half second before the look has to be allowed for. For 10
        // the timer below starts about 89.5 s in the past, so at the look some 90 of its 100 s
        // have run.
        pig->SetTarget_2(kRole, {0, 0, 0}, {0, 0, 0}, kPlot, R::watering);  // arrives in its first frame
        // `left` whole seconds to the next repeat when it looks, 0.5 s after arriving.
        TimerModule::Instance().AddTimer(
            kPlot, 0, engine::Clock::Now().AddSeconds(left - 100 + 0.5 - 1.0 / 60), 100, 3, true);
        ASSERT_TRUE(StepUntil([&] { return !pig; }, 10));
        // Waiting for the pig to vanish first means that a missing report is final and not merely
        // late.
        EXPECT_EQ(HeardOf(NoticeEnum::LISTENFEED).size(), left > 9 ? 1u : 0u);
    }
}

TEST_F(PigTest, AFarmHarvestClosesTheButtonOnAnyMapAndSoundsOnlyOnTheFarmMap) {
    // One repeat of 100 s, begun 200 s ago, is long over, so the crop is ripe.
    TimerModule::Instance().AddTimer(kPlot, 0, engine::Clock::Now().AddSeconds(-200), 100, 1, true);
    manager_->sceneNow = Scene::home;
    Ref<Pig> pig = MakePig({0, 0, 0});
    pig->SetTarget_2(kRole, {0, 0, 0}, {0.3f, 0, 0}, kPlot, R::harvest_Farm);
    ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
    ASSERT_EQ(HeardOf(NoticeEnum::CLOSEHARVESTBUTTON).size(), 1u) << "at arrival, on the home map";
    ASSERT_TRUE(StepUntil([&] { return BodyState(*pig) == "Harvest_Farm"; }, 1));
    const double from = engine::Time::TimeSinceStart();
    manager_->sceneNow = Scene::planting;
    // The sound repeats each second from 0.5 s, and the map is switched between the beats. Beats
    // 0.5 and 1.5 fall on the farm map and 2.5 on the fish map, so two are heard.
    StepSeconds(1.8);                         // sounds at 0.5 and 1.5 s
    manager_->sceneNow = Scene::fishFarming;  // silent from here, the repeat goes on
    StepSeconds(0.9);                         // 2.5 s: not heard
    manager_->sceneNow = Scene::planting;
    ASSERT_TRUE(StepUntil([&] { return !HeardOf(NoticeEnum::LISTENHARVEST).empty(); }, 2));
    std::vector<double> sounds;
    for (const Caught& h : HeardOf(NoticeEnum::PLAYSOUND)) {
        EXPECT_EQ(h.ints, std::vector<int>{static_cast<int>(KoroFramework::Sound::harvestCrop)});
        // Turned into seconds since the harvest animation was first seen, to be compared with the
        // beats.
        sounds.push_back(h.at - from);
    }
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NEAR(sounds[0], 0.5, 0.05);
    EXPECT_NEAR(sounds[1], 1.5, 0.05);
    EXPECT_EQ(HeardOf(NoticeEnum::LISTENHARVEST)[0].ints, std::vector<int>{kPlot});
    // The farm map is current again, so the silence can only come from the repeat having ended,
    // not from the map.
    StepSeconds(3);
    EXPECT_EQ(HeardOf(NoticeEnum::PLAYSOUND).size(), 2u) << "the repeat ends with the report";
}

// Removal during the work is only noted in `isRemoved`. The work runs to its end and reports, and
// after that the type changes and the pig leaves.
TEST_F(PigTest, APigRemovedDuringItsWorkStillReportsThenWalksHomeFasterAndVanishes) {
    TimerModule::Instance().AddTimer(kPlot, 0, engine::Clock::Now().AddSeconds(-200), 100, 1, true);
    Ref<Pig> pig = MakePig({0, 0, 0});
    pig->SetTarget_2(kRole, {0, 0, 0}, {0.3f, 0, 0}, kPlot, R::harvest_Farm);
    ASSERT_TRUE(StepUntil([&] { return BodyState(*pig) == "Harvest_Farm"; }));
    // Kept before the removal, because `speedStart` itself is raised by 0.1 for the walk home.
    const float speed = pig->speedStart;
    NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES, engine::Args{kRole + 1});
    EXPECT_FALSE(pig->isRemoved) << "another pig's notice";
    NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES, engine::Args{kRole});
    EXPECT_TRUE(pig->isRemoved);
    ASSERT_TRUE(StepUntil([&] { return !HeardOf(NoticeEnum::LISTENHARVEST).empty(); }, 4));
    ASSERT_TRUE(StepUntil([&] { return pig->type == R::RemovePig; }, 1));
    EXPECT_FLOAT_EQ(pig->speedStart, speed + 0.1f);
    // Gives the mover time to take over the raised speed; the field alone would not show that the
    // pig really walks faster.
    StepFrames(2);
    EXPECT_FLOAT_EQ(pig->gameObject().GetComponent<engine::NavMover>()->Speed(), speed + 0.1f);
    ASSERT_TRUE(StepUntil([&] { return !pig; }));
}

// Unlike a removal during work, this one acts within the broadcast: type and walking set are
// checked without stepping a frame.
TEST_F(PigTest, APigRemovedOnItsWayHomeTurnsBackAndVanishesWhereItCameFrom) {
    Ref<Pig> pig = MakePig({-2, 0, 0});
    pig->SetTarget(kRole, {-2, 0, 0}, {1, 0, 0}, R::onlyGO);  // from its work at -2 home to 1
    // One second must leave the pig on its way, short of x = 1, so that there is still a walk to
    // turn back from.
    StepSeconds(1);
    NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES_MAX, engine::Args{kRole});
    EXPECT_EQ(pig->type, R::RemovePig);
    EXPECT_FALSE(WalkingRoleModule::Instance().IsWalking(kRole));
    ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
    EXPECT_NEAR(pig->transform().Position().x, -2, 0.02);
    ASSERT_TRUE(StepUntil([&] { return !pig; }, 1));
}

// Both types walk the same straight line of 8 units, so only the type decides whether the pig
// starts to run.
TEST_F(PigTest, AStraightWalkRunsAfterExactlyRunCountDefaultFramesOnlyForTheListedTypes) {
    for (R type : {R::stroll, R::lumbering_Right}) {
        SCOPED_TRACE(static_cast<int>(type));
        Ref<Pig> pig = MakePig({-4, 0, 0});
        pig->SetTarget(kRole, {-4, 0, 0}, {4, 0, 0}, type);
        StepFrames(1);
        // A short count replaces the pig's own, so that the run falls well inside the 200 frames
        // watched.
        pig->runCountDefault = 50;
        int firstWalk = -1, runAt = -1;
        for (int frame = 1; frame < 200 && runAt < 0; ++frame) {
            StepFrames(1);
            // Only the first frame with a direction is kept, as the start of the count. Seen
            // walking in frame 2, the pig must run in frame 53.
            if (firstWalk < 0 && pig->dir == Pig::Dire::Right) firstWalk = frame;
            if (pig->isRun) runAt = frame;
        }
        ASSERT_GE(firstWalk, 0);
        if (type == R::lumbering_Right) {
            EXPECT_EQ(runAt, -1) << "not a running type";
        } else {
            EXPECT_EQ(runAt - firstWalk, 51) << "the frame of the first walking animation does not count";
            EXPECT_FLOAT_EQ(pig->gameObject().GetComponent<engine::NavMover>()->Speed(), 2 * pig->speedStart);
            EXPECT_TRUE(pig->pigDialog->ActiveSelf()) << "the run bubble";
            StepFrames(1);
            EXPECT_EQ(BodyState(*pig), "RunRight");
            EXPECT_EQ(MarkState(*pig), "SingMark");
        }
        // The pig is still on its way, so it is removed by hand before the next type uses the same
        // role.
        GameObject::Destroy(&pig->gameObject());
        StepFrames(1);
    }
}

// Starts the stumble directly, so the test does not depend on when a running pig would trip.
TEST_F(PigTest, AStumbleHoldsThePigThenItWalksAtItsSpeedWithTheCountFromZero) {
    Ref<Pig> pig = MakePig({-4, 0, 0});
    pig->SetTarget(kRole, {-4, 0, 0}, {4, 0, 0}, R::stroll);
    StepFrames(2);
    // Set by hand, so that its reset by the stumble can be seen below.
    pig->isRun = true;
    pig->StartRoutine(pig->Trip());
    // Already true without a frame in between: the routine runs up to its first wait as soon as it
    // is started.
    EXPECT_TRUE(pig->isStop);
    const Vec3 at = pig->transform().Position();
    // Stops 0.05 s before the end of the animation; the second step goes to 0.05 s after it.
    StepSeconds(PlayTimeOf("TripRight") - 0.05);
    EXPECT_EQ(pig->transform().Position(), at) << "standing while it stumbles";
    EXPECT_EQ(BodyState(*pig), "TripRight");
    StepSeconds(0.1);
    EXPECT_FALSE(pig->isStop);
    EXPECT_FALSE(pig->isRun);
    // About three frames have been walked since the stumble ended. The bound leaves some slack but
    // excludes a count that went on from before.
    EXPECT_LE(pig->runCount, 7);
    EXPECT_FLOAT_EQ(pig->gameObject().GetComponent<engine::NavMover>()->Speed(), pig->speedStart);
    EXPECT_EQ(BodyState(*pig), "WalkRight") << "the walking animation is picked afresh";
}

// A component counts from 0.02 upwards, and the vertical one is asked first. So (0.02, 0.02) is
// Up, (-1, 0.0199) is Left because its vertical part is too small, and (0.0199, -0.0199) has no
// direction.
TEST_F(PigTest, TheWalkingDirectionPrefersVerticalAndIgnoresTinyComponents) {
    struct Case {
        engine::Vec2 d;
        Pig::Dire dir;
    };
    const Case cases[] = {{{0.7071f, 0.7071f}, Pig::Dire::Up},    {{-0.7071f, -0.7071f}, Pig::Dire::Down},
                          {{0.02f, 0.02f}, Pig::Dire::Up},        {{-1, 0.0199f}, Pig::Dire::Left},
                          {{0.0199f, -0.0199f}, Pig::Dire::Null}, {{0, 0}, Pig::Dire::Null},
                          {{1, -0.01f}, Pig::Dire::Right}};
    for (const Case& c : cases)
        EXPECT_EQ(Pig::DirectionOf(c.d), c.dir) << c.d.x << ", " << c.d.y;
}

// The length is counted in characters, not bytes: the Chinese text of eight characters breaks
// after the fourth, just like "abcdefgh". A text that exactly fills its last line gets no break
// after it.
TEST_F(PigTest, BubbleTextsBreakAfterEveryFullLineButNeverAtTheEnd) {
    struct Case {
        const char* text;
        const char* broken;
    };
    const Case cases[] = {{"", ""},
                          {"abc", "abc"},
                          {"abcd", "abcd"},
                          {"abcdefgh", "abcd\nefgh"},
                          {"abcdefghi", "abcd\nefgh\ni"},
                          {"开工啦！加油干活", "开工啦！\n加油干活"},
                          {"开工啦！加", "开工啦！\n加"}};
    for (const Case& c : cases)
        EXPECT_EQ(PigDialog::BreakLines(c.text, 4), c.broken) << c.text;
}

// In units of the life time, the second bubble opens at 0.75 and must last to 1.75. It is checked
// at 1.65, where the first bubble's end at 1.0 would already have closed it, and at 1.85.
TEST_F(PigTest, ASecondBubbleStaysForAFullLifeTime) {
    Ref<Pig> pig = MakePig();
    StepFrames(1);
    PigDialog* dialog = pig->pigDialog->GetComponent<PigDialog>();
    ASSERT_NE(dialog, nullptr);
    pig->PigSpeak(SpeakType::run);
    StepSeconds(dialog->lifeTime * 0.75);
    pig->PigSpeak(SpeakType::rest);
    StepSeconds(dialog->lifeTime * 0.9);
    EXPECT_TRUE(pig->pigDialog->ActiveSelf());
    StepSeconds(dialog->lifeTime * 0.2);
    EXPECT_FALSE(pig->pigDialog->ActiveSelf());
}

TEST_F(PigTest, ABubbleOfMoreLinesGrowsUpwardsByHalfItsGrowth) {
    Ref<Pig> pig = MakePig();
    pig->pigDialog->SetActive(true);
    PigDialog* dialog = pig->pigDialog->GetComponent<PigDialog>();
    auto* rect = pig->pigDialog->GetComponent<engine::RectTransform>();
    // The one-line text is the base case: size and position must stay as they were made, so the
    // growth below is measured from there.
    dialog->SetSpeak("one");
    EXPECT_FLOAT_EQ(rect->Size().y, dialog->heightDefault) << "one line keeps the made height";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, dialog->posDefault.y);
    // Three full lines' worth of characters gives two breaks and so three lines.
    dialog->SetSpeak(std::string(3 * dialog->lineCharCount, 'a'));
    const float growth = rect->Size().y - dialog->heightDefault;
    EXPECT_GT(growth, 0);
    // A box that is 40 higher moves up by 20, which keeps the lower edge in place if its pivot is
    // in the middle.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, dialog->posDefault.y + growth / 2);
}

// A name without a table row must not stop the pig: the error names the row, and the wait falls
// back to a fixed time instead of a length that does not exist.
TEST_F(PigTest, AMissingAnimationRowIsLoggedAndWaitedOutWithTheDefaultTime) {
    Ref<Pig> pig = MakePig();
    pig->PlayAnimation("NoSuchDance");
    EXPECT_FLOAT_EQ(pig->PlayTime(), Pig::kDefaultPlayTime);
    EXPECT_NE(ErrorText().find("NoSuchDance"), std::string::npos);
}

TEST_F(PigTest, APigWithNoPathToItsTargetIsLoggedAndLeavesAsOnItsWayHome) {
    Ref<Pig> pig = MakePig({0, 0, 0});
    pig->SetTarget_2(kRole, {0, 0, 0}, {7, 0, 0}, kPlot, R::watering);  // the island
    // Three seconds are enough because the pig does not walk at all; it vanishes where it stands.
    ASSERT_TRUE(StepUntil([&] { return !pig; }, 3));
    EXPECT_NE(ErrorText().find("has no path"), std::string::npos);
    EXPECT_FALSE(WalkingRoleModule::Instance().IsWalking(kRole));
    EXPECT_TRUE(HeardOf(NoticeEnum::LISTENFEED).empty());
}

// Two pigs share one plot from opposite sides. Both shake the tree, but only the right one sends
// the cut, so the tree is not cut twice.
TEST_F(PigTest, LumberingPigsCutUntilCalledBackThenCarryTheWoodAndGoHome) {
    manager_->sceneNow = Scene::lumbering;
    Ref<Pig> right = MakePig({0, 0, 0});
    Ref<Pig> left = MakePig({0, 0.5f, 0});
    right->SetTarget_2(kRole, {0, 0, 0}, {1, 0, 0}, kPlot, R::lumbering_Right);
    // The left pig has the shorter way, about 0.78 units against 1. Both have to be at the tree by
    // the first cut, as the two shakes are counted right after it.
    left->SetTarget_2(kRole + 1, {0, 0.5f, 0}, {0.6f, 0, 0}, kPlot, R::lumbering_Left);
    ASSERT_TRUE(StepUntil([&] { return !HeardOf(NoticeEnum::CUTTREE).empty(); }, 20));
    EXPECT_EQ(HeardOf(NoticeEnum::SHAKETREE).size(), 2u);
    StepSeconds(3);
    EXPECT_EQ(HeardOf(NoticeEnum::CUTTREE).size(), 1u) << "only the right-hand pig, once";
    EXPECT_FALSE(HeardOf(NoticeEnum::PLAYSOUND).empty()) << "cutting is heard on the lumbering map";

    NoticeTool::Broadcast(NoticeEnum::LUMBERINGBACK, engine::Args{kPlot + 1, Vec3{-2, 2, 0}});
    EXPECT_TRUE(HeardOf(NoticeEnum::STOPSHAKETREE).empty()) << "another land";
    // The notice goes by plot and not by role, so a single broadcast calls both pigs back.
    NoticeTool::Broadcast(NoticeEnum::LUMBERINGBACK, engine::Args{kPlot, Vec3{-2, 2, 0}});
    EXPECT_EQ(HeardOf(NoticeEnum::STOPSHAKETREE).size(), 2u);
    EXPECT_EQ(right->type, R::lumbring_Back);
    // Counted after the call back. The pig must still be carrying two seconds later, since putting
    // the wood down makes a sound too.
    const std::size_t sounds = HeardOf(NoticeEnum::PLAYSOUND).size();
    StepSeconds(2);
    EXPECT_EQ(HeardOf(NoticeEnum::PLAYSOUND).size(), sounds) << "the cutting sound stopped";
    EXPECT_EQ(BodyState(*right), "LumberingUp");
    ASSERT_TRUE(StepUntil([&] { return right->type == R::onlyGO; }, 40));
    // The latest sound is the one of the wood being put down, which shows that the pig delivered
    // before it turned home.
    EXPECT_EQ(HeardOf(NoticeEnum::PLAYSOUND).back().ints,
              std::vector<int>{static_cast<int>(KoroFramework::Sound::putWood)});
    EXPECT_FALSE(WalkingRoleModule::Instance().IsWalking(kRole));
    ASSERT_TRUE(StepUntil([&] { return !right; }, 40));
    EXPECT_EQ(ErrorText(), "");
}

// The same trip to the cart ends in two ways: while the point's timer runs the pig goes back and
// sleeps at its place, and without a timer it goes home.
TEST_F(PigTest, AMiningPigUnloadsAtTheCartAndRestsOrGoesHomeByThePointsTimer) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "timer finished" : "timer running");
        TimerModule::Instance().DeleteTimer(kPlot);
        // A missing timer counts as finished, so that case simply adds none.
        if (!finished) PlotTimer(60);
        heard_.clear();
        Ref<Pig> pig = MakePig({0, 0, 0});
        pig->SetTarget_2(kRole, {0, 0, 0}, {0.5f, 0.5f, 0}, kPlot, R::mining_Up);
        ASSERT_TRUE(StepUntil([&] { return !HeardOf(NoticeEnum::DIGMINE).empty(); }, 20));
        EXPECT_EQ(HeardOf(NoticeEnum::DIGMINE)[0].ints, (std::vector<int>{kPlot, kRole}));
        // This notice carries plot and role, and both have to fit: the right plot with another
        // role leaves the pig digging.
        NoticeTool::Broadcast(NoticeEnum::GOTOMINECAR, engine::Args{kPlot, kRole + 1, Vec3{2, 0, 0}});
        EXPECT_EQ(pig->type, R::mining_Up) << "another pig";
        NoticeTool::Broadcast(NoticeEnum::GOTOMINECAR, engine::Args{kPlot, kRole, Vec3{2, 0, 0}});
        EXPECT_EQ(pig->type, R::goToMineCar);
        ASSERT_TRUE(StepUntil([&] { return !HeardOf(NoticeEnum::PUTMINE).empty(); }, 30));
        // The new type is set after the notice is sent, so the pig gets one more frame before it
        // is looked at.
        StepFrames(1);
        if (finished) {
            EXPECT_EQ(pig->type, R::onlyGO);
            ASSERT_TRUE(StepUntil([&] { return !pig; }, 30));
        } else {
            EXPECT_EQ(pig->type, R::rest);
            ASSERT_TRUE(StepUntil([&] { return BodyState(*pig) == "pig_sleep 1"; }, 30));
            EXPECT_NEAR(pig->transform().Position().x, 0.5f, 0.02);
            // A sleeping pig does not leave by itself, so it is removed before the second case
            // reuses its role.
            GameObject::Destroy(&pig->gameObject());
            StepFrames(1);
        }
    }
}

// Each leg has a notice of its own, so the recorder needs no clearing between them.
TEST_F(PigTest, TradeLegsWaitTenSecondsReportAndVanish) {
    const std::pair<R, NoticeEnum> legs[] = {{R::trade_Start, NoticeEnum::TRADEOUT},
                                             {R::trade_Out, NoticeEnum::TRADEIN},
                                             {R::trade_In, NoticeEnum::TRADEEND}};
    for (const auto& [type, notice] : legs) {
        Ref<Pig> pig = MakePig({0, 0, 0});
        pig->SetTarget_2(kRole, {0, 0, 0}, {0.2f, 0, 0}, kPlot, type);
        ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
        StepSeconds(9.9);
        EXPECT_TRUE(HeardOf(notice).empty());
        // From 9.9 s on the pig has only 12 frames to report and vanish, which pins the wait to
        // ten seconds.
        ASSERT_TRUE(StepUntil([&] { return !pig; }, 0.2));
        EXPECT_EQ(HeardOf(notice).size(), 1u);
        EXPECT_TRUE(WalkingRoleModule::Instance().IsWalking(kRole)) << "a trade pig stays marked";
    }
}

TEST_F(PigTest, AStrollShowsTheRestBubbleOnArrivalAndEndsAtItsStart) {
    Ref<Pig> pig = MakePig({0, 0, 0});
    pig->SetTarget(kRole, {0, 0, 0}, {0, 1, 0}, R::stroll);
    EXPECT_FALSE(WalkingRoleModule::Instance().IsWalking(kRole)) << "a stroll is not marked on its way";
    ASSERT_TRUE(StepUntil([&] { return pig->reached; }));
    EXPECT_TRUE(pig->pigDialog->ActiveSelf());
    EXPECT_TRUE(WalkingRoleModule::Instance().IsWalking(kRole));
    // Both conditions are needed: `reached` is still true from the first arrival until the pig
    // sets off home.
    ASSERT_TRUE(StepUntil([&] { return pig->type == R::onlyGO && pig->reached; }, 30));
    EXPECT_NEAR(pig->transform().Position().y, 0, 0.02);
}

// Compares the tables with the animator controllers, so a new table row without its trigger or
// state fails here by name rather than in play.
TEST_F(PigTest, TheTemplatesAnimateEveryPigAndVisitorAnimation) {
    Ref<Pig> pig = MakePig();
    const engine::AnimatorController* body = pig->anim->Controller();
    ASSERT_NE(body, nullptr);
    for (const std::string& name : PigAnimationData::GetKeys()) {
        EXPECT_TRUE(body->HasTrigger(PigAnimationData::GetData(name)->Trigger)) << name;
        // The row "Sleep" is the one exception: its state is called "pig_sleep 1". A negative
        // index means that there is no such state.
        EXPECT_GE(body->FindState(name == "Sleep" ? "pig_sleep 1" : name), 0) << name;
    }
    const engine::AnimatorController* marks = pig->markAnim->Controller();
    ASSERT_NE(marks, nullptr);
    for (const char* mark :
         {"ExclamationMark", "QuestionMark", "StayMark", "Stay1Mark", "IdeaMark", "MoodMark", "SingMark"})
        EXPECT_TRUE(marks->HasTrigger(mark)) << mark;

    Ref<Visitor> visitor = Visitor::Instantiate({0, 0, 0});
    ASSERT_TRUE(visitor);
    const engine::AnimatorController* looks = visitor->anim->Controller();
    ASSERT_NE(looks, nullptr);
    // A state's name is the table's prefix plus a suffix, as in "visitor1_idle_l", so each visitor
    // needs the ten states listed here.
    for (int id : PigVisitorData::GetKeys())
        for (const char* suffix : {"idle_up", "idle_down", "idle_l", "idle_r", "walk_up", "walk_down",
                                   "walk_l", "walk_r", "cheer_up", "cheer_down"})
            EXPECT_GE(looks->FindState(PigVisitorData::GetData(id)->AnimationName + suffix), 0)
                << id << suffix;
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(PigTest, TappingAPigOpensItsDetailWindow) {
    Ref<Pig> pig = MakePig();
    // Gives the pig a role before the tap; start and target are the same, so it stays where it is.
    pig->SetTarget(kRole, {-3, 0, 0}, {-3, 0, 0}, R::goAndWait);
    pig->pigDetailButton->onClick.Invoke();
    ASSERT_EQ(HeardOf(NoticeEnum::FRAME_ADD).size(), 1u);
}

// The visitor has no plan of its own. After its wait it sends a notice with itself as the
// argument, and whoever answers sets the next target.
TEST_F(PigTest, AVisitorStandsFiveSecondsFacingItsWayThenAsksForANewTarget) {
    Ref<Visitor> visitor = Visitor::Instantiate({2, 0, 0});
    ASSERT_TRUE(visitor);
    std::vector<double> asked;
    NoticeTool::RegisterNotice(NoticeEnum::VISITORASKFORNEWTARGET,
                               NoticeCall::Bind(this, [&](NoticeEnum, engine::Args& a) {
                                   EXPECT_EQ(engine::Arg<Ref<Visitor>>(a, 0).Get(), visitor.Get());
                                   asked.push_back(engine::Time::TimeSinceStart());
                                   // Answers within the broadcast, as the visitor must be able to
                                   // take a new target while its own notice is still being
                                   // delivered. `reached` is cleared by this, so the wait below is
                                   // for the second arrival.
                                   visitor->SetTarget(2, {2, 1, 0}, VisitorType::special, 1);
                               }));
    // From x = 2 to 0 the way leads left, and the standing pose keeps that side.
    visitor->SetTarget(1, {0, 0, 0}, VisitorType::normal, 0);
    ASSERT_TRUE(StepUntil([&] { return visitor->reached; }));
    const double at = engine::Time::TimeSinceStart();
    StepFrames(1);
    EXPECT_EQ(visitor->anim->CurrentStateName(), "visitor1_idle_l");
    ASSERT_TRUE(StepUntil([&] { return !asked.empty(); }, 6));
    EXPECT_NEAR(asked[0] - at, Visitor::kWaitSeconds, 0.05);
    EXPECT_EQ(visitor->targetIndexNow, 1);
    ASSERT_TRUE(StepUntil([&] { return visitor->reached; }));
    StepFrames(1);
    // The way from (0, 0) to (2, 1) goes further right than up, yet the pose is the upward one.
    // The special type turns idling into cheering.
    EXPECT_EQ(visitor->anim->CurrentStateName(), "visitor2_cheer_up") << "moving up at a special target";
    const Vec3 body = visitor->body->transform().LocalPosition();
    // The body is shifted sideways within its parent, by at most this offset to either side.
    EXPECT_LE(std::abs(body.x), Visitor::kBodyOffset);
}

}  // namespace
