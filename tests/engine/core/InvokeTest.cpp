/*
 * Tests a component's timed calls, made on an empty component while frames are stepped by hand.
 * Calls wait in game time and fire inside a step, so a test makes the call, steps and then counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

struct Host : engine::Component {};

class InvokeTest : public snout::test::EngineTest {
  protected:
    Host& Make() { return GameObject::Create("h")->AddComponent<Host>(); }
};

TEST_F(InvokeTest, RepeatingFiresAfterDelayThenEveryPeriod) {
    Host& h = Make();
    std::vector<double> at;
    // Notes the game time of each call. A call fires on a frame, so it may miss its exact time by
    // up to 1/60 s, which the tolerance below allows.
    h.InvokeRepeating([&] { at.push_back(engine().ScaledTime()); }, 0.5, 1.0);
    StepSeconds(2.6);
    ASSERT_EQ(at.size(), 3u);
    const double expected[] = {0.5, 1.5, 2.5};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(at[i], expected[i], 1.0 / 60 + 1e-9) << i;
}

TEST_F(InvokeTest, NothingFiresWhileTheScaleIsZero) {
    Host& h = Make();
    int count = 0;
    h.InvokeRepeating([&] { ++count; }, 0.5, 1.0);
    engine().SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(count, 0);
    engine().SetTimeScale(1);
    // The wait starts from zero again: 0.6 s passes the first call at 0.5 s but not the second at
    // 1.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(count, 1);
}

TEST_F(InvokeTest, ALateRepeatingCallFiresOncePerFrame) {
    Host& h = Make();
    int count = 0;
    h.InvokeRepeating([&] { ++count; }, 0.1, 0.1);
    engine().Step(1.0);  // one long frame, ten periods late
    EXPECT_EQ(count, 1);
    // No time passes in this step, yet the next call is still overdue and fires.
    engine().Step(0);
    EXPECT_EQ(count, 2);
}

TEST_F(InvokeTest, CancelStopsTheCallEvenFromInsideIt) {
    Host& h = Make();
    int once = 0, self = 0;
    auto id = h.Invoke([&] { ++once; }, 0.2);
    h.CancelInvoke(id);
    // Declared ahead because the callback captures it by reference; it is assigned before the
    // first step can run the callback.
    engine::InvokeId me;
    me = h.InvokeRepeating(
        [&] {
            ++self;
            h.CancelInvoke(me);
        },
        0.1, 0.1);
    StepSeconds(1);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(self, 1);
    EXPECT_FALSE(h.IsInvoking());
}

}  // namespace
