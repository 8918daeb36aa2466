/*
 * Checks at which point of a frame routines resume and what ends them early. A test puts one
 * Waiter on a fresh object, hands the routines made by its coroutine methods to StartRoutine, and
 * steps the engine by frames or seconds. The routines and LateUpdate append to the same events
 * list as they run, so its order is the order of execution that the expectations compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

class Waiter : public engine::Component {
  public:
    std::vector<std::string> events;
    bool flag = false;

    engine::Routine Real(double s) {
        co_await engine::WaitRealSeconds{s};
        events.push_back("real");
    }
    engine::Routine Scaled(double s) {
        co_await engine::WaitSeconds{s};
        events.push_back("scaled");
    }
    engine::Routine Frames() {
        events.push_back("begin");
        co_await engine::NextFrame{};
        events.push_back("next");
        co_await engine::EndOfFrame{};
        events.push_back("end");
    }
    engine::Routine Until() {
        // Named, so that the wait's condition lives in the routine's frame across the suspension.
        engine::WaitUntil raised{[this] { return flag; }};
        co_await raised;
        events.push_back("until");
    }
    engine::Routine Child() {
        co_await engine::WaitSeconds{0.1};
        events.push_back("child");
    }
    engine::Routine Parent() {
        co_await Child();
        events.push_back("parent");
    }
    engine::Routine Throws() {
        co_await engine::NextFrame{};
        throw engine::Error("routine broke");
    }
    engine::Routine ZeroWait() {
        co_await engine::WaitSeconds{0};
        events.push_back("zero");
    }
    // Leaves a mark on each late update, so a test can tell whether a routine resumed before or
    // after that phase.
    void LateUpdate() override { events.push_back("late"); }
};

class RoutineTest : public snout::test::EngineTest {
  protected:
    // The routine events, without the LateUpdate marks.
    static std::vector<std::string> Events(const Waiter& w) {
        std::vector<std::string> out;
        for (auto& e : w.events)
            if (e != "late") out.push_back(e);
        return out;
    }
    // The returned reference points at a component of object_, so it must not be used once that
    // object is destroyed.
    Waiter& Make() {
        object_ = GameObject::Create("w");
        return object_->AddComponent<Waiter>();
    }
    engine::Ref<GameObject> object_;
};

TEST_F(RoutineTest, AtTimeScaleZeroRealWaitsFinishAndScaledWaitsDoNot) {
    Waiter& w = Make();
    engine().SetTimeScale(0);
    w.StartRoutine(w.Real(1.0));
    w.StartRoutine(w.Scaled(1.0));
    // Three real seconds outlast the 1.0 s real wait, while the scaled wait gains 3 x 0 = 0 s.
    StepSeconds(3);
    EXPECT_EQ(Events(w), std::vector<std::string>{"real"});
    engine().SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_EQ(Events(w), (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenFrameByFrame) {
    Waiter& w = Make();
    w.StartRoutine(w.Frames());
    EXPECT_EQ(w.events, std::vector<std::string>{"begin"});
    StepFrames(1);
    // Routines resume after Update and before LateUpdate; end-of-frame waits after LateUpdate.
    EXPECT_EQ(w.events, (std::vector<std::string>{"begin", "next", "late", "end"}));
}

TEST_F(RoutineTest, AZeroWaitEndsNoEarlierThanTheNextFrame) {
    Waiter& w = Make();
    w.StartRoutine(w.ZeroWait());
    EXPECT_TRUE(w.events.empty());
    StepFrames(1);
    EXPECT_EQ(w.events.front(), "zero");
}

TEST_F(RoutineTest, ConditionAndChildRoutines) {
    Waiter& w = Make();
    w.StartRoutine(w.Until());
    w.StartRoutine(w.Parent());
    // Three frames must add up to less than Child's 0.1 s, or "child" and "parent" would already
    // be listed here.
    StepFrames(3);
    EXPECT_TRUE(Events(w).empty());
    w.flag = true;
    StepSeconds(0.2);
    // The condition holds at the next frame; the parent resumes once its child has ended.
    EXPECT_EQ(Events(w), (std::vector<std::string>{"until", "child", "parent"}));
}

TEST_F(RoutineTest, DeactivationAndStopEndRoutines) {
    Waiter& w = Make();
    w.StartRoutine(w.Scaled(0.5));
    // Switching the object off ends the routine for good: it stays silent after reactivation,
    // although the 1 s step outlasts its 0.5 s wait.
    object_->SetActive(false);
    object_->SetActive(true);
    auto id = w.StartRoutine(w.Real(0.5));
    w.StopRoutine(id);
    StepSeconds(1);
    EXPECT_TRUE(Events(w).empty());
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedWithWhere) {
    Waiter& w = Make();
    w.StartRoutine(w.Throws());
    // The throw comes when NextFrame resumes. It must not escape from the step, but end as an
    // error entry naming the object, "w".
    StepFrames(2);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "routine broke"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "on w"));
}

TEST_F(RoutineTest, DestroyingTheOwnerDropsItsRoutines) {
    Waiter& w = Make();
    w.StartRoutine(w.Real(0.1));
    GameObject::Destroy(object_.Get());
    // The step outlasts the 0.1 s wait, so a surviving routine would write to the destroyed
    // component. Only object_ is read afterwards, as w no longer refers to a live one.
    StepSeconds(1);
    EXPECT_FALSE(object_);
}

}  // namespace
