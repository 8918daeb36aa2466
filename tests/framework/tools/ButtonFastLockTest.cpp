/*
 * Checks a lock that lets a guarded button act once and then ignores presses until half a second
 * of game time has passed. Each press goes through the real button to the guarded action, which
 * counts what was let through. One lock can guard several buttons and can be set or cleared by
 * hand.
 */
#include <gtest/gtest.h>

#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "framework/ButtonFastLock.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using KoroFramework::ButtonFastLock;

class ButtonFastLockTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        object_ = GameObject::Create("AdOrDiamonds");
        button_ = &object_->AddComponent<engine::Button>();
        lock_ = &object_->AddComponent<ButtonFastLock>();
        // accepted_ grows when the lock lets a press through, so it tells accepted presses from
        // ignored ones.
        lock_->Guard(*button_, [this] { ++accepted_; });
    }
    void Press() { button_->Press(); }

    engine::Ref<GameObject> object_;
    engine::Button* button_ = nullptr;
    ButtonFastLock* lock_ = nullptr;
    int accepted_ = 0;
};

TEST_F(ButtonFastLockTest, ASecondPressCountsOnlyAfterHalfASecondOfGameTime) {
    struct Case {
        double time_scale;
        double real_seconds;  // between the two presses
        int accepted;
    };
    // What counts is real seconds times the scale, compared with 0.5: 0.6 s at scale 0.5 is 0.3,
    // still locked, while 0.3 s at scale 2 is 0.6, open again.
    const Case cases[] = {
        {1, 0.3, 1}, {1, 0.6, 2}, {0.5, 0.6, 1},  // 0.3 s of game time
        {2, 0.3, 2},                              // 0.6 s of game time
        {0, 10, 1},                               // game time stands: the lock holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.time_scale << ", " << c.real_seconds << " s");
        // The case before may have left the lock closed, and its first press would then be lost.
        lock_->SetIsLock(false);
        accepted_ = 0;
        engine().SetTimeScale(c.time_scale);
        Press();
        StepSeconds(c.real_seconds);
        Press();
        EXPECT_EQ(accepted_, c.accepted);
    }
}

TEST_F(ButtonFastLockTest, StartsUnlockedAndUnlocksAtOnceWhenToldTo) {
    EXPECT_FALSE(lock_->IsLock());
    lock_->SetIsLock(true);
    EXPECT_TRUE(lock_->IsLock());
    lock_->SetIsLock(false);
    EXPECT_FALSE(lock_->IsLock());
    // A frame later it is still open: no leftover of the earlier lock closes it again.
    StepFrames(1);
    EXPECT_FALSE(lock_->IsLock());
}

TEST_F(ButtonFastLockTest, APressFromInsideTheActionIsIgnoredAndAnUnlockInsideIsKept) {
    int inner = 0;
    engine::Button& other = object_->AddComponent<engine::Button>();
    // The lock closes before the action runs, so the inner press is dropped and inner stays 1. The
    // unlock then outlives the action. On the second press neither branch runs, and the lock stays
    // closed.
    lock_->Guard(other, [&] {
        ++inner;
        if (inner == 1) other.Press();            // re-entered: locked already
        if (inner == 1) lock_->SetIsLock(false);  // the action decides the press did not count
    });
    other.Press();
    EXPECT_EQ(inner, 1);
    EXPECT_FALSE(lock_->IsLock());
    other.Press();
    EXPECT_EQ(inner, 2);
    EXPECT_TRUE(lock_->IsLock());
}

TEST_F(ButtonFastLockTest, TemplatesCanAddIt) {
    // Build finds component types by name, so they are registered first.
    RegisterFrameworkComponents();
    auto roots = engine::SceneLoader::Build(
        engine::TemplateJson::parse(
            R"({"objects": [{"name": "House", "components": [{"type": "ButtonFastLock"}]}]})"),
        "lock test");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NE(roots[0]->GetComponent<ButtonFastLock>(), nullptr);
}

}  // namespace
