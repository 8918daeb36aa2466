#pragma once
#include "engine/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: its content rectangle moves inside the viewport (the scroll view's own
// rectangle when none is set) by dragging and by the wheel, on the allowed axes, and stays
// clamped so that it covers the viewport (content smaller than the viewport stays at the top
// left). The normalized position is 0 at the left and bottom ends and 1 at the right and top
// ones. The content does not glide on after a drag.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Canvas units per wheel step.
    float scroll_sensitivity = 60;
    UiEvent<Vec2> onValueChanged;

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    // Moves the content by a vector of the viewport's space, then clamps.
    void ScrollBy(Vec2 viewport_delta);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

  private:
    RectTransform* View();
    Rect ContentBounds();  // in the viewport's space
    void MoveContent(Vec2 viewport_delta);
    void Clamp();
    Vec2 last_local_;
};

}  // namespace engine
