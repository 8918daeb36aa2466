#pragma once
#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y its lower left corner, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x <= x + width && x <= o.x + o.width && o.y <= y + height && y <= o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

// The rectangle of a UI object, laid out inside its parent's rectangle (y up):
//   anchor_min, anchor_max  the corners of the anchor box, as fractions of the parent rectangle;
//                           equal anchors pin a point, different ones stretch with the parent;
//   pivot                   the point of the own rectangle (fractions) that its position names;
//   anchored_position       the pivot's offset from its reference point in the anchor box;
//   size_delta              the size beyond the anchor box (the whole size for pinned anchors).
// The rectangle is a component on the object (GetComponent<RectTransform>()); the object's
// Transform stays the one place of its position: its local position is the pivot's place in the
// parent's space, whose origin is the parent's pivot, and AnchoredPosition is derived from it. So
// tweens and re-parenting that move the Transform move the rectangle too, and the rectangle
// rotates and scales with the Transform. Changing anchors, pivot or size keeps the anchored
// position of this rectangle and of the rectangles below it, as a layout tool does.
// A parent without a rectangle counts as an empty one at its origin.
class RectTransform : public Component {
  public:
    // The object's rectangle, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 AnchorMin() const { return anchor_min_; }
    Vec2 AnchorMax() const { return anchor_max_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return size_delta_; }
    Vec2 AnchoredPosition() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Sets the size delta so that the rectangle has this size with its present anchors.
    void SetSize(Vec2 size);
    // Anchors at the parent's corners with no size difference and no offset: the full area.
    void StretchToParent();

    // The rectangle in the object's own space (the pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // The corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    // The parent's rectangle in the parent's space (an empty one for a parent without one).
    Rect ParentRect() const;

    // Runs `change` keeping the anchored positions of this rectangle and every rectangle below.
    void KeepingAnchoredPositions(const std::function<void()>& change);

    // Template fields.
    static void RegisterFields();

  private:
    Vec2 AnchorReference() const;  // the pivot's reference point in the parent's space

    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_delta_{100, 100};
};

}  // namespace engine
