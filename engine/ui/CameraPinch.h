#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Zooms a camera with two pointers or the mouse wheel, in the camera-input phase of the late
// updates (kLateOrderCameraInput).
//
// The pinch scale of a frame is the distance between the first two pointers down (by id) now
// over their distance a frame before: above 1 when they spread. It is 1 in the frame a pinch
// starts or its pointers change, with fewer than two pointers (a pinch with one pointer is no
// pinch) and when a distance is below a pixel. A wheel step counts as a pinch of
// wheel_step^steps (away from the user zooms in), centred on the primary pointer. When the scale
// differs from 1, ApplyScale gets it; the default divides the camera's orthographic size by it,
// kept between min_size and max_size. With no camera (none set, none on this object, no main
// camera) nothing changes.
class CameraPinch : public Component {
  public:
    float min_size = 1;
    float max_size = 20;
    float wheel_step = 1.1f;
    Ref<Camera> camera;

    // Two or more pointers are down this frame.
    bool IsPinching() const { return pinching_; }
    int PointerCount() const { return pointers_; }
    float Scale() const { return scale_; }
    // The centre of the pinch as a screen point (the two pointers', or the wheel's pointer).
    Vec2 Centre() const { return centre_; }

    Camera* Target() const;

  protected:
    int LateUpdateOrder() const override { return kLateOrderCameraInput; }
    void LateUpdate() override;
    virtual void ApplyScale(float scale);

  private:
    bool pinching_ = false;
    int pointers_ = 0;
    int first_ = -1, second_ = -1;
    float last_distance_ = 0;
    float scale_ = 1;
    Vec2 centre_;
};

}  // namespace engine
