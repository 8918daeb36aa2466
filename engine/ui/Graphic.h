#pragma once
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine {

class Canvas;

// Where a graphic lies on the screen this frame, as the UI pass found it: the screen points
// (y up) of its rectangle's corners (lower left, upper left, upper right, lower right) and the
// clip rectangle of the masks above it.
struct UiPlacement {
    std::array<Vec2, 4> corners;
    bool clipped = false;
    Rect clip;
    bool mirrored = false;
    float canvas_scale = 1;  // screen pixels per unit of the graphic's rectangle
};

// The base of every drawn UI element (image, text): a tint colour and an opacity that can be
// cross-faded over time. The opacity multiplies the colour's alpha when drawn. A graphic lies on
// the rectangle of its object (a RectTransform, added when missing) under a Canvas; one that is
// a raycast target catches pointers over its rectangle and keeps them from what lies below.
class Graphic : public Component {
  public:
    Color color;
    bool raycast_target = true;
    // How the graphic is drawn; none draws it as it is.
    std::shared_ptr<const Material> material;

    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity);
    // Fades the opacity to `target` over `duration` seconds (of real time when
    // ignore_time_scale); a duration of 0 sets it at once.
    void CrossFadeAlpha(float target, double duration, bool ignore_time_scale);
    bool IsFading() const { return fading_; }

    // The colour drawn: the tint with the opacity applied to its alpha.
    Color DrawColor() const { return {color.r, color.g, color.b, color.a * opacity_}; }
    RectTransform& Rect() { return RectTransform::Of(gameObject()); }
    // The nearest enabled canvas on this object or above it; null when there is none (the graphic
    // is then neither drawn nor hit).
    Canvas* GetCanvas() const;

    // Whether a pointer at this screen point (inside the rectangle) hits the graphic; graphics
    // with holes or odd shapes override it.
    virtual bool IsRaycastLocationValid(Vec2 screen_point) const;
    // Appends what the graphic draws, in virtual-screen pixels; the base draws nothing.
    virtual void AppendDraw(DrawList& list, const UiPlacement& placement) const;

    // A draw item covering the placement's rectangle (position, size, rotation, flip, colour,
    // object path), for AppendDraw.
    DrawItem MakeItem(DrawItem::Kind kind, const UiPlacement& placement) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    float opacity_ = 1;
    bool fading_ = false;
    bool fade_real_time_ = true;
    float fade_from_ = 1, fade_to_ = 1;
    double fade_duration_ = 0, fade_elapsed_ = 0;
};

}  // namespace engine
