#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Recognises a drag of one pointer, every frame after the per-frame updates. The drag begins once
// the pointer has moved `threshold` screen pixels from where it went down; a second pointer ends
// it (that is a pinch). A drag that starts over a screen-space UI target is not a map drag and is
// ignored unless ignore_screen_ui is off. The gesture keeps an offset, the sum of the world
// movements of the pointer, kept inside `bounds` when limits are on; Delta is this frame's change
// of that offset, after the limits.
class DragGesture : public Component {
  public:
    float threshold = 10;
    bool ignore_screen_ui = true;
    bool use_bounds = false;
    Rect bounds;
    UiEvent<Vec2> onDrag;  // this frame's Delta, when it is not zero

    bool IsDragging() const { return dragging_; }
    Vec2 ScreenDelta() const { return screen_delta_; }
    Vec3 WorldDelta() const { return world_delta_; }
    Vec2 Delta() const { return delta_; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = Limit(offset); }

  protected:
    int LateUpdateOrder() const override { return kLateOrderGestures; }
    void Awake() override;
    void LateUpdate() override;
    // Subclasses act on each frame's Delta here (called before onDrag).
    virtual void OnDragged(Vec2 delta) { (void)delta; }

  private:
    Vec2 Limit(Vec2 v) const;
    void Stop();
    int tracking_ = -1;
    bool blocked_ = false;
    bool dragging_ = false;
    Vec2 start_, last_;
    Vec2 screen_delta_, delta_, offset_;
    Vec3 world_delta_;
};

}  // namespace engine
