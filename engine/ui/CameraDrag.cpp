/*
 * Moves a camera against the movement of the pointers' common centre. LateUpdate first tracks the
 * touch and turns the centre's movement into a world delta, then adds that to remaining_ and moves
 * the camera by some or all of it. The touch state and remaining_ carry over between frames, so a
 * glide can outlast the touch.
 */
#include "engine/ui/CameraDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Camera* CameraDrag::Target() const {
    if (Camera* set = camera.Get()) return set;
    if (Camera* own = gameObject().GetComponent<Camera>()) return own;
    return Camera::Main();
}

void CameraDrag::Stop() {
    ids_.clear();
    dragging_ = blocked_ = false;
    remaining_ = {};
}

Vec3 CameraDrag::ClampPosition(Vec3 p) {
    if (!use_limits) return p;
    // A negative width or height counts as zero, because std::clamp needs its lower bound not to
    // exceed the upper; the camera is then pinned to the limit's origin.
    const float right = limits.x + std::max(limits.width, 0.0f);
    const float top = limits.y + std::max(limits.height, 0.0f);
    p.x = std::clamp(p.x, limits.x, right);
    p.y = std::clamp(p.y, limits.y, top);
    return p;
}

void CameraDrag::LateUpdate() {
    // Cleared before any early return, so a frame without movement reports zero.
    frame_delta_ = last_step_ = {};
    Camera* cam = Target();
    if (!cam) {
        Stop();
        return;
    }

    // The pointers down now and their centre.
    std::vector<int> ids;
    Vec2 sum;
    const Input& input = Input::Current();
    for (const auto& p : input.Pointers())
        if (p.down) {
            ids.push_back(p.id);
            sum = sum + p.position;
        }
    // Sorted so that the comparison with ids_ sees a change of fingers, not a change in their
    // order.
    std::sort(ids.begin(), ids.end());
    Vec3 delta;
    if (ids.empty()) {
        ids_.clear();
        dragging_ = blocked_ = false;
    } else {
        centre_ = sum * (1.0f / static_cast<float>(ids.size()));
        if (ids_.empty()) {
            // A new touch: the drag counts from the centre where it began.
            start_ = last_centre_ = centre_;
            dragging_ = false;
            // Decided once per touch; it holds until every pointer is lifted.
            blocked_ = ignore_screen_ui && EventSystem::Current().IsOverScreenUi(start_);
        } else if (ids != ids_) {
            // With one finger at x 100 and a second landing at 300, the centre leaps to 200; that
            // leap must not count as movement.
            last_centre_ = centre_;  // a finger added or lifted: no jump
        }
        ids_ = ids;
        if (!blocked_) {
            if (!dragging_ && Vec2::Distance(centre_, start_) >= threshold) {
                dragging_ = true;
                last_centre_ = centre_;  // the movement counts from here
            } else if (dragging_) {
                const Vec2 screen = centre_ - last_centre_;
                last_centre_ = centre_;
                const float ppu = cam->PixelsPerUnit();
                delta = Vec3{screen.x / ppu, screen.y / ppu, 0};
            }
        }
    }

    // Tested after the tracking, so last_centre_ stays current and the camera does not leap when
    // movement is allowed again.
    if (!CanMove()) return;
    if (delta.x != 0 || delta.y != 0) {
        delta = FilterDelta(delta) * sensitivity;
        delta.z = 0;
        frame_delta_ = delta;
        remaining_ = remaining_ + delta;
    }
    if (remaining_.x == 0 && remaining_.y == 0) return;

    Vec3 step = remaining_;
    if (smoothing > 0) {
        const double dt = Engine::Current().UnscaledDeltaTime();
        // With dt 0.016 and smoothing 0.1 the share is about 0.15. The exponential makes two short
        // frames cover as much as one long one.
        const float share = static_cast<float>(1.0 - std::exp(-dt / smoothing));
        step = remaining_ * share;
    }
    remaining_ = remaining_ - step;
    // Tiny rests would glide for ever.
    if (std::fabs(remaining_.x) < 1e-5f) remaining_.x = 0;
    if (std::fabs(remaining_.y) < 1e-5f) remaining_.y = 0;

    Transform& t = cam->gameObject().transform();
    const Vec3 before = t.Position();
    const Vec3 wanted{before.x - step.x, before.y - step.y, before.z};
    Vec3 placed = ClampPosition(wanted);
    placed.z = before.z;
    // Otherwise the blocked movement would stay stored; the other axis keeps gliding.
    if (placed.x != wanted.x) remaining_.x = 0;
    if (placed.y != wanted.y) remaining_.y = 0;
    t.SetPosition(placed);
    last_step_ = placed - before;
}

}  // namespace engine
