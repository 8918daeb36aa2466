#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;

// A rectangle in fractions of the screen, from its lower left corner.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
    constexpr bool operator==(const ViewportRect&) const = default;
};

// An orthographic camera looking down the z axis at its object's x and y. It shows
// `orthographic_size` world units from its centre to the top and bottom edges of its viewport,
// and as many to the sides as the viewport's shape gives.
//
// Screen points are the UI's and the input's: pixels of the screen (engine::Screen, the virtual
// 1080 x 1920 unless set otherwise) from the lower left corner, y up, as world y is. The draw
// list's top-left, y-down pixels come from ToDrawList. The camera's rotation is not applied.
//
// The main camera is also the event system's world view, so world-space canvases and map
// objects meet pointers through it.
class Camera : public Component {
  public:
    ~Camera() override;

    // Template fields.
    float orthographic_size = 5;
    ViewportRect viewport;
    Color background{0.09f, 0.11f, 0.14f, 1};
    bool main = true;  // may be the main camera

    // The first enabled main camera of the current engine, in the order they were enabled; none
    // when there is none (or no engine).
    static Camera* Main();

    Vec2 WorldToScreen(Vec3 world) const;
    // The world point under a screen point, at depth z.
    Vec3 ScreenToWorld(Vec2 screen, float z = 0) const;
    // Screen pixels per world unit (the same on both axes).
    float PixelsPerUnit() const;
    // World units shown across and up the viewport.
    Vec2 ViewSize() const;
    // The viewport in screen pixels: lower left corner and size.
    Vec2 ViewportOrigin() const;
    Vec2 ViewportSize() const;

    // A screen point as a draw-list point (virtual pixels from the top left, y down), and a
    // screen size as a draw-list size.
    static Vec2 ToDrawList(Vec2 screen);
    static Vec2 SizeToDrawList(Vec2 size);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Renderer;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
