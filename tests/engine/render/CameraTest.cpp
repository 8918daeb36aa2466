/*
 * Checks how cameras turn world points into screen pixels and back, and which camera counts as the
 * main one. The round-trip test runs over several views, each with its own size, position,
 * viewport and screen, and compares within tolerances because the mapping is in floats. The other
 * tests pin down fixed numbers, the choice of main camera, and the event system's use of it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

using engine::Camera;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class CameraTest : public snout::test::EngineTest {
  protected:
    Camera& MakeCamera(const char* name, float size, Vec3 at) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(at);
        Camera& c = object->AddComponent<Camera>();
        c.orthographic_size = size;
        return c;
    }
};

// One camera set-up for the round trip; the viewport is in fractions of the screen, while the
// screen is in pixels.
struct View {
    float size;
    Vec3 position;
    engine::ViewportRect viewport;
    Vec2 screen;  // the screen's pixel size
};

// GoogleTest finds this by argument lookup and uses it to name a failing view, so it must stay in
// View's namespace.
void PrintTo(const View& v, std::ostream* os) {
    *os << "size " << v.size << " at (" << v.position.x << ", " << v.position.y << "), viewport ("
        << v.viewport.x << ", " << v.viewport.y << ", " << v.viewport.width << ", " << v.viewport.height
        << "), screen " << v.screen.x << " x " << v.screen.y;
}

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<View> {};

TEST_P(CameraRoundTripTest, WorldToScreenAndBackIsThePointAgain) {
    const View& v = GetParam();
    engine::Screen::SetSize(v.screen);
    Camera& camera = MakeCamera("Main Camera", v.size, v.position);
    camera.viewport = v.viewport;

    // The camera's own point is the viewport's centre; a point `size` units above it, the top.
    Vec2 origin = camera.ViewportOrigin(), extent = camera.ViewportSize();
    // Large coordinates keep about seven digits: allow a twentieth of a pixel.
    EXPECT_TRUE(engine::ApproxEqual(camera.WorldToScreen(v.position), origin + extent * 0.5f, 0.05f));
    // The orthographic size is half the height of the view, so going up by it from the centre
    // reaches the upper edge.
    EXPECT_NEAR(camera.WorldToScreen(v.position + Vec3{0, v.size, 0}).y, origin.y + extent.y, 0.05f);

    for (Vec3 p :
         {Vec3{0, 0, 0}, Vec3{1.5f, -2.25f, 0}, Vec3{-40, 17, 0}, v.position + Vec3{0.1f, 0.2f, 0}}) {
        Vec2 s = camera.WorldToScreen(p);
        EXPECT_TRUE(engine::ApproxEqual(camera.ScreenToWorld(s).XY(), p.XY(), 1e-3f)) << p.x << "," << p.y;
    }
    // The conversion must also hold outside the viewport: (0, 0) is left of the third view's,
    // which starts a quarter of the way across.
    for (Vec2 s : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{13, 1777}}) {
        // The second argument sets the z of the resulting point; it must not shift where the point
        // appears on screen.
        Vec3 w = camera.ScreenToWorld(s, 5);
        EXPECT_TRUE(engine::ApproxEqual(camera.WorldToScreen(w), s, 1e-2f)) << s.x << "," << s.y;
        EXPECT_FLOAT_EQ(w.z, 5);
    }
}

// The third view combines a partial viewport with a far-off position, and the fourth is wider than
// high.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoundTripTest,
    ::testing::Values(View{5, {0, 0, -10}, {}, {1080, 1920}}, View{3.04f, {12.5f, -3, -10}, {}, {1080, 1920}},
                      View{0.7f, {-100, 250, -10}, {0.25f, 0.5f, 0.5f, 0.5f}, {1080, 1920}},
                      View{6, {2, 2, -10}, {}, {2048, 1536}}));

TEST_F(CameraTest, ScreenPointsRunFromTheLowerLeftWithYUpAndTheDrawListFromTheTopLeft) {
    Camera& camera = MakeCamera("Main Camera", 5, {0, 0, -10});
    // 1920 pixels show 10 units: 192 pixels a unit.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 192);
    // The width follows from the screen's shape: 1080 / 192 = 5.625 units. The point (1, 1) lands
    // at 540 + 192 = 732 and 960 + 192 = 1152, and the draw list, counting from the top, has 1920
    // - 1152 = 768.
    EXPECT_TRUE(engine::ApproxEqual(camera.ViewSize(), {5.625f, 10}));
    EXPECT_TRUE(engine::ApproxEqual(camera.WorldToScreen({1, 1, 0}), {732, 1152}));
    EXPECT_TRUE(engine::ApproxEqual(Camera::ToDrawList({732, 1152}), {732, 768}));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Created first but not marked main, so it must be passed over, even at the end when no other
    // camera is left.
    Camera& ui = MakeCamera("UI Camera", 5, {});
    ui.main = false;
    Camera& first = MakeCamera("Main Camera", 5, {});
    Camera& second = MakeCamera("Second", 5, {});
    EXPECT_EQ(Camera::Main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    GameObject::DestroyImmediate(&second.gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TheEventSystemSeesTheWorldThroughTheMainCamera) {
    auto& events = engine::EventSystem::Current();
    // Placed away from the world's origin, so that a conversion ignoring the camera's position
    // would give another point.
    Camera& camera = MakeCamera("Main Camera", 2, {4, 4, -10});
    Vec2 s = events.WorldToScreen({5, 4, 0});
    EXPECT_TRUE(engine::ApproxEqual(s, camera.WorldToScreen({5, 4, 0})));
    EXPECT_TRUE(engine::ApproxEqual(events.ScreenToWorld(s), {5, 4, 0}, 1e-3f));
}

}  // namespace
