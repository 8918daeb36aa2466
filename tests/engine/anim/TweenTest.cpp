/*
 * Tests tweens, which move, scale or fade a target over time, and the easing curves they follow.
 * The fixture puts one object at x = 10, and most checks read its x after stepping frames of 1/60
 * s. A tween starts running once it is made, advances with the frames and ends by reaching its
 * duration, by being killed or by losing its target; the tests tell these endings apart by
 * counting completion calls. Linear easing is chosen where a value halfway is checked, so that it
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vec3;

namespace {

class TweenTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        page_ = GameObject::Create("Page");
        // A start away from zero shows whether a tween really begins at the current value: halfway
        // from 10 to 20 is 15, halfway from 0 would be 10.
        page_->transform().SetLocalPosition({10, 0, 0});
    }
    float X() const { return page_->transform().LocalPosition().x; }

    engine::Ref<GameObject> page_;
};

TEST_F(TweenTest, AMoveReachesItsEndValueAtItsDurationAndCompletesOnce) {
    int completed = 0;
    Tween t =
        Tween::MoveLocal(*page_, {20, 4, 0}, 0.5).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    StepSeconds(0.25);
    EXPECT_NEAR(X(), 15, 1e-4);
    // Stops one frame short of the end: after 29 of 30 frames x is about 19.67, and the completion
    // call must not have come yet.
    StepSeconds(0.25 - 1.0 / 60);
    EXPECT_LT(X(), 20);
    EXPECT_EQ(completed, 0);
    StepFrames(1);
    EXPECT_EQ(page_->transform().LocalPosition(), (Vec3{20, 4, 0})) << "exactly the end value";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // A further second proves that a finished tween is not run again.
    StepSeconds(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AKilledTweenStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    Tween t = Tween::MoveLocal(*page_, {20, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    StepSeconds(0.5);
    // A plain kill leaves the value where it is, here about 15, and does not call OnComplete.
    t.Kill();
    float stopped = X();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(X(), stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());

    Tween u = Tween::Scale(*page_, {2, 2, 2}, 1).OnComplete([&] { ++completed; });
    StepFrames(1);
    // With true, the kill sets the end value and calls OnComplete at once, before another frame.
    // The counter was still 0 after the first kill, so 1 comes from this tween alone.
    u.Kill(true);
    EXPECT_EQ(page_->transform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfTheTarget) {
    auto other = GameObject::Create("Other");
    Tween a = Tween::MoveLocal(*page_, {0, 0, 0}, 1);
    Tween b = Tween::Scale(*page_, {3, 3, 3}, 1);
    Tween c = Tween::MoveLocal(*other, {5, 0, 0}, 1);
    // The result is the number of tweens ended: the move and the scale of the page. The tween of
    // the other object goes on.
    EXPECT_EQ(Tween::KillAll(*page_), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenTest, APausedTweenHoldsAndPlayGoesOn) {
    Tween t = Tween::MoveLocal(*page_, {20, 0, 0}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Paused time does not count towards the duration. After the pause the tween still has its
    // remaining 0.5 s to run, from 15 to 20.
    StepSeconds(2);
    EXPECT_NEAR(X(), 15, 1e-4);
    t.Play();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(TweenTest, OnlyTweensThatIgnoreTheTimeScaleRunWhileTheGameIsPaused) {
    auto other = GameObject::Create("Other");
    Tween game = Tween::MoveLocal(*page_, {20, 0, 0}, 0.5);
    Tween real = Tween::MoveLocal(*other, {5, 0, 0}, 0.5).SetIgnoreTimeScale();
    // The scale is set after both tweens are made, so it is looked at while they run. The first
    // stays at its start value of 10 but is still active, ready to go on.
    engine().SetTimeScale(0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 5);
    EXPECT_TRUE(game.IsActive());
}

TEST_F(TweenTest, ADelayPostponesTheStartAndTheStartValueIsTakenThen) {
    Tween t = Tween::MoveLocal(*page_, {20, 0, 0}, 0.5).SetDelay(0.5).SetEase(Ease::Linear);
    StepSeconds(0.25);
    // Had the start value been taken when the tween was made, x would go from 10 to 20 and be 15
    // halfway. Taken after the delay it goes from 0 to 20 and is 10 at 0.75 s.
    page_->transform().SetLocalPosition({0, 0, 0});  // moved before the tween starts
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(X(), 0);
    StepSeconds(0.25);
    EXPECT_NEAR(X(), 10, 1e-4);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    int completed = 0;
    Tween t = Tween::MoveLocal(*page_, {20, 0, 0}, 0.5).OnComplete([&] { ++completed; });
    StepFrames(2);
    // The tween has run two frames and holds a target that now goes away. It must notice this in
    // the next steps and end without calling OnComplete.
    GameObject::DestroyImmediate(page_.Get());
    StepSeconds(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, FadesChangeTheOpacityOfAGraphicOrASprite) {
    auto& image = page_->AddComponent<engine::Image>();
    auto& sprite = page_->AddComponent<engine::SpriteRenderer>();
    // Fade accepts both kinds of component, and the two tweens run side by side though their
    // components sit on the same object.
    Tween::Fade(image, 0, 0.5);
    Tween::Fade(sprite, 0.25f, 0.5);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image.Opacity(), 0);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.25f);
}

TEST_F(TweenTest, AWorldMoveOfAChildEndsAtTheWorldPoint) {
    auto child = GameObject::Create("Line", page_.Get());
    // The target is a world point, while the child's own position is relative to the page at x =
    // 10. World x = 3 is therefore local x = 3 - 10 = -7.
    Tween::Move(*child, {3, 3, 0}, 0.2);
    StepSeconds(0.2);
    EXPECT_TRUE(engine::ApproxEqual(child->transform().Position(), {3, 3, 0}));
    EXPECT_TRUE(engine::ApproxEqual(child->transform().LocalPosition(), {-7, 3, 0}));
}

TEST_F(TweenTest, ATweenMadeInOnCompleteStartsNextFrame) {
    Tween::MoveLocal(*page_, {20, 0, 0}, 0.1).OnComplete([&] {
        Tween::MoveLocal(*page_, {0, 0, 0}, 0.1).SetEase(Ease::Linear);
    });
    // The first move ends on the sixth frame. The tween made in its callback must not advance in
    // that same frame, or x would already be below 20. Six more frames then bring it to 0.
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(X(), 20);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    // Goes through the enum by number, from 0 up to InOutBack. A curve added after InOutBack needs
    // a new upper bound here to be tested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_FLOAT_EQ(Tween::Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(Tween::Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    // Points that tell the curves apart. For example, in quad is t * t, so 0.5 gives 0.25; out
    // quad is 1 - (1 - t) * (1 - t), which gives 0.75; in-out quad is 2 * t * t in its first half,
    // so 0.25 gives 0.125.
    struct Case {
        Ease ease;
        float t, expected;
    };
    for (const Case& c :
         {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.5f, 0.5f},
          Case{Ease::OutSine, 0.5f, std::sin(0.7853982f)}, Case{Ease::OutCubic, 0.5f, 0.875f}})
        EXPECT_NEAR(Tween::Evaluate(c.ease, c.t), c.expected, 1e-5)
            << static_cast<int>(c.ease) << " at " << c.t;
    // Samples the inside of the curve in steps of 0.01, since both ends are fixed at 0 and 1 and
    // cannot show the overshoot.
    float peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, Tween::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f) << "out back overshoots";
    EXPECT_LT(Tween::Evaluate(Ease::InBack, 0.2f), 0) << "in back pulls back first";
}

}  // namespace
