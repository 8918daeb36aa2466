/*
 * Feeds pointer and key events frame by frame and checks what the drag and pinch gestures and the
 * input state report. Both gestures sit on one object and read the same pointers, so their
 * hand-over is covered as well: two fingers pinch, and one left over drags. Events are queued
 * first and take effect in the next StepFrames, so values are read after the step. Deltas and
 * scales describe one frame, while Offset and Zoom accumulate and are held within limits.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/DragGesture.h"
#include "engine/ui/PinchGesture.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class GestureTest : public snout::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        camera_ = GameObject::Create("Camera");
        drag_ = &camera_->AddComponent<engine::DragGesture>();
        pinch_ = &camera_->AddComponent<engine::PinchGesture>();
        // One frame runs after the components are added, so the tests begin with gestures that
        // have already been updated once.
        StepFrames(1);
    }
    engine::Ref<GameObject> camera_;
    engine::DragGesture* drag_ = nullptr;
    engine::PinchGesture* pinch_ = nullptr;
};

TEST_F(GestureTest, DragStartsPastTheThresholdAndStaysInsideItsBounds) {
    drag_->use_bounds = true;
    drag_->bounds = {-50, -20, 100, 40};  // x -50..50, y -20..20
    Vec2 total;
    // Summing the events lets the end of the test compare what listeners received with the
    // gesture's own Offset.
    drag_->onDrag.AddListener([&](Vec2 d) { total += d; });
    Ui().PointerDown({500, 500});
    StepFrames(1);
    Ui().PointerMove({505, 500});
    StepFrames(1);
    EXPECT_FALSE(drag_->IsDragging()) << "5 pixels is under the threshold";
    Ui().PointerMove({520, 500});
    StepFrames(1);
    EXPECT_TRUE(drag_->IsDragging());
    // The 20 pixels travelled up to recognition are dropped. Counting them would make the map jump
    // as soon as the threshold is passed.
    EXPECT_EQ(drag_->Delta(), (Vec2{0, 0})) << "the movement counts from where it was recognised";
    Ui().PointerMove({550, 510});
    StepFrames(1);
    EXPECT_EQ(drag_->ScreenDelta(), (Vec2{30, 10}));
    EXPECT_EQ(drag_->Delta(), (Vec2{30, 10}));
    Ui().PointerMove({650, 530});
    StepFrames(1);
    EXPECT_EQ(drag_->ScreenDelta(), (Vec2{100, 20}));
    // The offset was (30, 10), and adding (100, 20) would give (130, 30). The bounds hold it at
    // (50, 20), so Delta reports the part applied, (20, 10), while ScreenDelta keeps the full
    // finger movement.
    EXPECT_EQ(drag_->Delta(), (Vec2{20, 10})) << "clamped at the bounds";
    EXPECT_EQ(drag_->Offset(), (Vec2{50, 20}));
    EXPECT_EQ(total, (Vec2{50, 20}));
    Ui().PointerUp({650, 530});
    StepFrames(1);
    EXPECT_FALSE(drag_->IsDragging());
}

TEST_F(GestureTest, DragOverAnOpenWindowDoesNotMoveTheMap) {
    auto ui = MakeCanvas("UI");
    MakeFull("Window", ui.Get())->AddComponent<engine::Image>();
    // At 200 pixels this is far past the threshold, so an offset of zero comes from the window
    // under the pointer and not from too short a movement.
    Ui().Drag({500, 500}, {700, 500}, 4);
    EXPECT_EQ(drag_->Offset(), (Vec2{0, 0}));
}

TEST_F(GestureTest, PinchScalesByTheFingerDistanceWithinTheZoomLimits) {
    pinch_->min_zoom = 0.5f;
    pinch_->max_zoom = 1.5f;
    Ui().PointerDown({400, 1000}, 0);
    Ui().PointerDown({600, 1000}, 1);  // 200 apart
    StepFrames(1);
    EXPECT_TRUE(pinch_->IsPinching());
    EXPECT_FLOAT_EQ(pinch_->Scale(), 1) << "the first frame sets the distance";
    Ui().PointerMove({350, 1000}, 0);
    Ui().PointerMove({650, 1000}, 1);  // 300 apart
    StepFrames(1);
    // RawScale is this frame's distance over the last one, 300 / 200. The zoom goes from 1 to 1.5
    // and just reaches its limit, so Scale is the same.
    EXPECT_FLOAT_EQ(pinch_->RawScale(), 1.5f);
    EXPECT_FLOAT_EQ(pinch_->Scale(), 1.5f);
    EXPECT_FALSE(drag_->IsDragging()) << "two fingers are no drag";
    Ui().PointerMove({300, 1000}, 0);
    Ui().PointerMove({700, 1000}, 1);  // 400 apart
    StepFrames(1);
    EXPECT_FLOAT_EQ(pinch_->Zoom(), 1.5f) << "held at the maximum";
    // The fingers ask for 400 / 300, which would take the zoom to 2. It stays at 1.5, so the
    // factor applied in this frame is 1.
    EXPECT_FLOAT_EQ(pinch_->Scale(), 1);
    Ui().PointerMove({450, 1000}, 0);
    Ui().PointerMove({550, 1000}, 1);  // 100 apart: a quarter
    StepFrames(1);
    EXPECT_FLOAT_EQ(pinch_->Zoom(), 0.5f) << "held at the minimum";
    // 1.5 x 100 / 400 = 0.375 is below the minimum, so the zoom stops at 0.5. Scale is the ratio
    // of new to old zoom, and multiplying the scales of successive frames therefore gives Zoom.
    EXPECT_FLOAT_EQ(pinch_->Scale(), 0.5f / 1.5f);
    Ui().PointerUp({550, 1000}, 1);
    StepFrames(1);
    EXPECT_FALSE(pinch_->IsPinching());
    // The remaining finger moves 30 pixels from 450, enough for a drag to be recognised.
    // Recognition itself moves nothing, hence the zero offset below.
    Ui().PointerMove({480, 1000}, 0);
    StepFrames(1);
    EXPECT_TRUE(drag_->IsDragging()) << "the finger left over drags on from where the pinch ended";
    EXPECT_EQ(drag_->Offset(), (Vec2{0, 0})) << "the pinch moved nothing";
}

TEST_F(GestureTest, KeysDownThisFrameAndHeld) {
    auto& input = engine::Input::Current();
    input.FeedKeyDown(engine::Key::A);
    StepFrames(1);
    EXPECT_TRUE(input.GetKeyDown(engine::Key::A));
    EXPECT_TRUE(input.GetKey(engine::Key::A));
    // A second frame without new events ends the "down" edge while the key stays held.
    StepFrames(1);
    EXPECT_FALSE(input.GetKeyDown(engine::Key::A));
    EXPECT_TRUE(input.GetKey(engine::Key::A));
    input.FeedKeyUp(engine::Key::A);
    StepFrames(1);
    EXPECT_TRUE(input.GetKeyUp(engine::Key::A));
    EXPECT_FALSE(input.GetKey(engine::Key::A));
    // Press and release arrive within one frame. Both edges must be reported, or a quick tap would
    // be lost, while the held state is already false.
    input.FeedPointerDown(0, {1, 1});
    input.FeedPointerUp(0, {1, 1});
    StepFrames(1);
    EXPECT_TRUE(input.PrimaryPressedThisFrame());
    EXPECT_TRUE(input.PrimaryReleasedThisFrame());
    EXPECT_FALSE(input.PrimaryDown());
}

}  // namespace
