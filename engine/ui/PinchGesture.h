#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Recognises a pinch of two pointers, every frame after the per-frame updates: this frame's
// scale is the distance between the first two pointers (by id) now over the distance a frame
// before (1 when there is no pinch, or in the frame a pinch starts). The zoom is the product of
// the scales, kept between min_zoom and max_zoom; Scale reports the change the limits let through.
class PinchGesture : public Component {
  public:
    float min_zoom = 0.5f;
    float max_zoom = 2;
    UiEvent<float> onPinch;  // this frame's Scale, when it is not 1

    bool IsPinching() const { return pinching_; }
    // The pointers' own scale this frame, before the limits.
    float RawScale() const { return raw_scale_; }
    float Scale() const { return scale_; }
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom);
    // The pointers' midpoint on the screen this frame.
    Vec2 Center() const { return center_; }

  protected:
    int LateUpdateOrder() const override { return kLateOrderGestures; }
    void LateUpdate() override;
    virtual void OnPinched(float scale) { (void)scale; }

  private:
    bool pinching_ = false;
    int first_ = -1, second_ = -1;
    float last_distance_ = 0;
    float raw_scale_ = 1, scale_ = 1, zoom_ = 1;
    Vec2 center_;
};

}  // namespace engine
