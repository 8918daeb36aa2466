/*
 * Runs TimeTools::DelayCallback as a routine on a component and counts its calls while the test
 * steps time. The tests cover the delay in real time, a zero delay, and the destruction of the
 * object that carries the routine.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/TimeTools.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using KoroFramework::TimeTools;

class Host : public engine::Component {};

class TimeToolsTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        object_ = GameObject::Create("Window");
        host_ = &object_->AddComponent<Host>();
    }
    void Start(float delay) {
        // The callback captures the fixture, not the host, so the count can still be read after
        // the object is destroyed.
        host_->StartRoutine(TimeTools::DelayCallback(delay, [this] { ++calls_; }));
    }

    engine::Ref<GameObject> object_;
    Host* host_ = nullptr;
    int calls_ = 0;
};

TEST_F(TimeToolsTest, TheCallComesOnceAfterTheDelayInRealTimeEvenWhenGameTimeStands) {
    engine().SetTimeScale(0);
    Start(0.8f);
    // 0.75 s is just short of the 0.8 s delay; the next step brings the total to 0.85 s.
    StepSeconds(0.75);
    EXPECT_EQ(calls_, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls_, 1);
    StepSeconds(2);
    EXPECT_EQ(calls_, 1) << "called once, then the routine has ended";
}

TEST_F(TimeToolsTest, AZeroDelayCallsAtTheNextFrameNotAtOnce) {
    Start(0);
    EXPECT_EQ(calls_, 0);
    StepFrames(1);
    EXPECT_EQ(calls_, 1);
}

TEST_F(TimeToolsTest, TheCallEndsWithTheObjectThatStartedIt) {
    Start(0.5f);
    StepSeconds(0.2);
    GameObject::Destroy(object_.Get());
    StepSeconds(1);
    EXPECT_FALSE(object_);
    EXPECT_EQ(calls_, 0);
}

}  // namespace
