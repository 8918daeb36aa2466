#pragma once
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine {

// Drags a camera with the pointers (fingers, or the left mouse button on the desktop), in the
// camera-input phase of the late updates (kLateOrderCameraInput: after Update and the
// navigation step, before camera followers).
//
// The drag follows the centre of every pointer that is down, so two fingers drag as one; a
// finger added or lifted re-bases the centre, so the camera does not jump. The drag begins once
// the centre has moved `threshold` screen pixels from where the touch began; a drag that begins
// over a screen-space UI target is not a camera drag (unless ignore_screen_ui is
// off). Each frame of a drag the centre's movement becomes a world delta through the camera;
// FilterDelta may change it; it times `sensitivity` joins the remaining delta. The camera then
// moves against the remaining delta, so the ground under the fingers follows them: by all of it
// without smoothing, or by the share 1 - exp(-dt / smoothing) of it (dt the real frame time) with
// `smoothing` seconds, the rest staying for the next frames, so the camera glides to a stop
// after the fingers stop. After each step the position goes through ClampPosition (the limits);
// a limit that holds the camera drops the remaining delta along that axis. z never changes.
//
// Answers to odd cases: with no camera (none set, none on this object, no main camera) nothing
// moves and the drag state is dropped; while CanMove is false the camera does not move that
// frame (the movement of that frame is dropped); all pointers lifted with a remaining delta:
// the glide goes on.
class CameraDrag : public Component {
  public:
    float sensitivity = 1;
    float smoothing = 0;  // seconds; 0 moves at once
    float threshold = 10;
    bool ignore_screen_ui = true;
    // Camera position limits (x and y) when use_limits is on.
    bool use_limits = false;
    Rect limits;
    // The camera moved; when empty, the camera on this object, else the main camera.
    Ref<Camera> camera;

    bool IsDragging() const { return dragging_; }
    int PointerCount() const { return static_cast<int>(ids_.size()); }
    // The centre of the pointers down this frame, as a screen point.
    Vec2 Centre() const { return centre_; }
    // This frame's world delta of the centre, after FilterDelta and the sensitivity.
    Vec3 FrameDelta() const { return frame_delta_; }
    // The delta not yet applied (smoothing).
    Vec3 Remaining() const { return remaining_; }
    // How far the camera moved this frame.
    Vec3 LastStep() const { return last_step_; }
    // Drops the drag and any remaining glide.
    void Stop();

    // The camera this drag moves now; null when there is none.
    Camera* Target() const;

  protected:
    int LateUpdateOrder() const override { return kLateOrderCameraInput; }
    void LateUpdate() override;

    // Extension points for the game's map drag.
    virtual bool CanMove() { return true; }
    virtual Vec3 FilterDelta(Vec3 world_delta) { return world_delta; }
    // The default keeps x and y inside `limits` when use_limits is on (x first, then y).
    virtual Vec3 ClampPosition(Vec3 position);

  private:
    std::vector<int> ids_;  // the pointers whose centre is followed, by id
    bool blocked_ = false;
    bool dragging_ = false;
    Vec2 start_, last_centre_, centre_;
    Vec3 frame_delta_, remaining_, last_step_;
};

}  // namespace engine
