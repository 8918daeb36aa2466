// Camera drag and pinch: the pointers' centre, sensitivity, smoothing, limits, wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/CameraDrag.h"
#include "engine/ui/CameraPinch.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

// The virtual screen is 1920 pixels high and the camera shows 5 units up and down: 192 pixels
// a unit.
constexpr float kPixelsPerUnit = 192;
constexpr float kFrame = 1.0f / 60.0f;

class CameraGestureTest : public snout::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        camera_ = GameObject::Create("Camera");
        camera_->AddComponent<engine::Camera>().orthographic_size = 5;
        drag_ = &camera_->AddComponent<engine::CameraDrag>();
        pinch_ = &camera_->AddComponent<engine::CameraPinch>();
        StepFrames(1);
    }
    Vec3 CameraAt() const { return camera_->transform().Position(); }
    // Two fingers down at a and b, moved past the threshold together (the drag begins there).
    void TwoFingersDown(Vec2 a, Vec2 b) {
        Ui().PointerDown(a, 0);
        Ui().PointerDown(b, 1);
        StepFrames(1);
        Ui().PointerMove(a + Vec2{20, 0}, 0);
        Ui().PointerMove(b + Vec2{20, 0}, 1);
        StepFrames(1);
    }

    engine::Ref<GameObject> camera_;
    engine::CameraDrag* drag_ = nullptr;
    engine::CameraPinch* pinch_ = nullptr;
};

TEST_F(CameraGestureTest, TheCentreOfTwoPointersDragsTheCameraBySmoothedDeltaUpToALimit) {
    drag_->sensitivity = 2;
    drag_->smoothing = 0.1f;
    drag_->use_limits = true;
    drag_->limits = {-10, -10, 12.5f, 20};  // x up to 2.5
    TwoFingersDown({400, 900}, {600, 1100});
    ASSERT_TRUE(drag_->IsDragging());
    ASSERT_EQ(CameraAt(), (Vec3{0, 0, 0})) << "passing the threshold moves nothing";

    // The fingers move apart while their centre goes one unit left: the camera goes right.
    Ui().PointerMove({420 - kPixelsPerUnit - 50, 900}, 0);
    Ui().PointerMove({620 - kPixelsPerUnit + 50, 1100}, 1);
    StepFrames(1);
    const float share = 1 - std::exp(-kFrame / 0.1f);
    EXPECT_NEAR(drag_->FrameDelta().x, -2, 1e-4) << "one unit times the sensitivity";
    EXPECT_NEAR(CameraAt().x, 2 * share, 1e-4);
    EXPECT_NEAR(drag_->Remaining().x, -2 * (1 - share), 1e-4);
    EXPECT_EQ(CameraAt().y, 0);

    // The fingers rest: the camera glides on and stops at the limit, and the rest is dropped.
    StepFrames(120);
    EXPECT_NEAR(CameraAt().x, 2, 1e-3);
    Ui().PointerMove({420 - 2 * kPixelsPerUnit - 50, 900}, 0);
    Ui().PointerMove({620 - 2 * kPixelsPerUnit + 50, 1100}, 1);
    StepFrames(120);
    EXPECT_FLOAT_EQ(CameraAt().x, 2.5f);
    EXPECT_EQ(drag_->Remaining().x, 0);
    EXPECT_EQ(CameraAt().z, 0);
}

TEST_F(CameraGestureTest, LiftingAFingerReBasesTheCentreWithoutAJump) {
    TwoFingersDown({400, 1000}, {600, 1000});
    Ui().PointerUp({620, 1000}, 1);
    StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vec3{0, 0, 0})) << "the centre moved by 100 pixels, the fingers did not";
    Ui().PointerMove({420 + kPixelsPerUnit, 1000}, 0);
    StepFrames(1);
    EXPECT_NEAR(CameraAt().x, -1, 1e-4);
}

TEST_F(CameraGestureTest, ADragWithNoCameraOrNotAllowedMovesNothing) {
    struct Held : engine::CameraDrag {
        bool allow = false;
        bool CanMove() override { return allow; }
        Vec3 FilterDelta(Vec3 d) override { return {0, d.y, d.z}; }  // vertical only
    };
    GameObject::DestroyImmediate(drag_);
    Held& held = camera_->AddComponent<Held>();
    Ref<GameObject> loose = GameObject::Create("loose");
    auto& orphan = loose->AddComponent<engine::CameraDrag>();
    camera_->SetActive(false);  // no main camera now
    TwoFingersDown({400, 1000}, {600, 1000});
    EXPECT_EQ(orphan.Target(), nullptr);
    EXPECT_FALSE(orphan.IsDragging());
    GameObject::DestroyImmediate(loose.Get());  // it would take the main camera once there is one

    camera_->SetActive(true);
    StepFrames(1);
    Ui().PointerMove({440, 1000}, 0);
    Ui().PointerMove({640, 1000}, 1);
    StepFrames(1);
    ASSERT_TRUE(held.IsDragging());
    Ui().PointerMove({440 + kPixelsPerUnit, 1000 + kPixelsPerUnit}, 0);
    Ui().PointerMove({640 + kPixelsPerUnit, 1000 + kPixelsPerUnit}, 1);
    StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vec3{0, 0, 0})) << "not allowed this frame";
    held.allow = true;
    Ui().PointerMove({440 + 2 * kPixelsPerUnit, 1000 + 2 * kPixelsPerUnit}, 0);
    Ui().PointerMove({640 + 2 * kPixelsPerUnit, 1000 + 2 * kPixelsPerUnit}, 1);
    StepFrames(1);
    EXPECT_NEAR(CameraAt().x, 0, 1e-6) << "the filter kept x";
    EXPECT_NEAR(CameraAt().y, -1, 1e-4);
}

TEST_F(CameraGestureTest, PinchAndWheelZoomWithinTheSizeRange) {
    pinch_->min_size = 2;
    pinch_->max_size = 8;
    engine::Camera& cam = *camera_->GetComponent<engine::Camera>();
    Ui().PointerDown({500, 1000}, 0);
    StepFrames(1);
    Ui().PointerMove({600, 1000}, 0);
    StepFrames(1);
    EXPECT_FALSE(pinch_->IsPinching()) << "one pointer is no pinch";
    EXPECT_EQ(pinch_->Scale(), 1);
    EXPECT_EQ(cam.orthographic_size, 5);

    Ui().PointerDown({800, 1000}, 1);  // 200 apart
    StepFrames(1);
    EXPECT_TRUE(pinch_->IsPinching());
    EXPECT_EQ(pinch_->Scale(), 1) << "the frame a pinch starts";
    Ui().PointerMove({900, 1000}, 1);  // 300 apart
    StepFrames(1);
    EXPECT_FLOAT_EQ(pinch_->Scale(), 1.5f);
    EXPECT_FLOAT_EQ(cam.orthographic_size, 5 / 1.5f);
    EXPECT_EQ(pinch_->Centre(), (Vec2{750, 1000}));
    Ui().PointerMove({1100, 1000}, 1);  // 500 apart: would be 2, held at 2
    StepFrames(1);
    EXPECT_FLOAT_EQ(cam.orthographic_size, 2);
    Ui().PointerUp({1100, 1000}, 1);
    Ui().PointerUp({600, 1000}, 0);
    StepFrames(1);

    engine::Input::Current().FeedWheel(-2);  // towards the user: zoom out
    StepFrames(1);
    EXPECT_NEAR(pinch_->Scale(), 1 / (1.1f * 1.1f), 1e-5);
    EXPECT_NEAR(cam.orthographic_size, 2 * 1.21f, 1e-4);
}

}  // namespace
