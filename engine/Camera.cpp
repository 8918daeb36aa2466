/*
 * Converts between world units, screen pixels and draw-list coordinates for an orthographic
 * camera, and keeps the camera registered with the renderer while enabled. The conversions all
 * rest on the viewport's pixel size and one pixels-per-unit scale, used for both axes. They use
 * the camera's position but not its rotation.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Lower bound for viewport and orthographic sizes, so that zero or negative settings do not lead
// to a division by zero.
constexpr float kTiny = 1e-4f;
}  // namespace

Camera::~Camera() {
    if (renderer_) renderer_->Remove(*this);
}

Camera* Camera::Main() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Subsystem<Renderer>().MainCamera() : nullptr;
}

Vec2 Camera::ViewportOrigin() const {
    Vec2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y};
}

Vec2 Camera::ViewportSize() const {
    Vec2 screen = Screen::Size();
    return {std::max(kTiny, viewport.width) * screen.x, std::max(kTiny, viewport.height) * screen.y};
}

float Camera::PixelsPerUnit() const {
    // orthographic_size is half the view's height: 1080 pixels at size 5 give 108 pixels per unit.
    return ViewportSize().y / (2 * std::max(kTiny, orthographic_size));
}

Vec2 Camera::ViewSize() const {
    return ViewportSize() / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec3 eye = transform().Position();
    Vec2 centre = ViewportOrigin() + ViewportSize() * 0.5f;
    float ppu = PixelsPerUnit();
    return {centre.x + (world.x - eye.x) * ppu, centre.y + (world.y - eye.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float z) const {
    Vec3 eye = transform().Position();
    Vec2 centre = ViewportOrigin() + ViewportSize() * 0.5f;
    float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - centre.x) / ppu, eye.y + (screen.y - centre.y) / ppu, z};
}

Vec2 Camera::ToDrawList(Vec2 screen) {
    Vec2 size = Screen::Size();
    // Y is flipped: the screen's top edge, at size.y, becomes 0.
    return {screen.x * DrawList::kVirtualWidth / size.x,
            (size.y - screen.y) * DrawList::kVirtualHeight / size.y};
}

Vec2 Camera::SizeToDrawList(Vec2 extent) {
    Vec2 size = Screen::Size();
    // An extent has no origin, so its height is scaled without the flip.
    return {extent.x * DrawList::kVirtualWidth / size.x, extent.y * DrawList::kVirtualHeight / size.y};
}

void Camera::OnEnable() {
    if (!renderer_) Renderer::Current().Add(*this);
}

void Camera::OnDisable() {
    if (renderer_) renderer_->Remove(*this);
}

}  // namespace engine
