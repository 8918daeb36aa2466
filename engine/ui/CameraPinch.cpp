/*
 * Turns the changing distance between two pointers, and wheel steps, into one zoom factor per
 * frame. LateUpdate compares the distance with the one it stored the frame before, multiplies in
 * the wheel and hands the result to ApplyScale, which resizes the target camera.
 */
#include "engine/ui/CameraPinch.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace engine {

Camera* CameraPinch::Target() const {
    if (Camera* set = camera.Get()) return set;
    if (Camera* own = gameObject().GetComponent<Camera>()) return own;
    return Camera::Main();
}

void CameraPinch::ApplyScale(float scale) {
    Camera* cam = Target();
    if (!cam || scale <= 0) return;
    // The two sizes may be given in either order; std::clamp needs them sorted.
    const float lo = std::min(min_size, max_size), hi = std::max(min_size, max_size);
    cam->orthographic_size = std::clamp(cam->orthographic_size / scale, lo, hi);
}

void CameraPinch::LateUpdate() {
    scale_ = 1;
    const Input& input = Input::Current();
    const Input::Pointer* a = nullptr;
    const Input::Pointer* b = nullptr;
    pointers_ = 0;
    for (const auto& p : input.Pointers()) {
        if (!p.down) continue;
        ++pointers_;
        // Keeps the two lowest ids whatever the order of the list; a new lowest pushes the former
        // one to second place.
        if (!a || p.id < a->id) {
            b = a;
            a = &p;
        } else if (!b || p.id < b->id) {
            b = &p;
        }
    }
    if (a && b) {
        const float distance = Vec2::Distance(a->position, b->position);
        centre_ = (a->position + b->position) * 0.5f;
        const bool same = pinching_ && a->id == first_ && b->id == second_;
        pinching_ = true;
        first_ = a->id;
        second_ = b->id;
        const float previous = last_distance_;
        last_distance_ = distance;
        // A distance going from 100 to 150 gives 1.5, which takes an orthographic size of 12 to 8.
        if (same && previous >= 1 && distance >= 1) scale_ = distance / previous;
    } else {
        pinching_ = false;
        first_ = second_ = -1;
        last_distance_ = 0;
    }
    if (const float wheel = input.WheelDelta(); wheel != 0 && wheel_step > 0) {
        scale_ *= std::pow(wheel_step, wheel);
        if (!pinching_) centre_ = input.PrimaryPosition();
    }
    // An overflowing wheel power would otherwise reach the camera.
    if (scale_ == 1 || !std::isfinite(scale_)) {
        scale_ = 1;
        return;
    }
    if (Target()) ApplyScale(scale_);
}

}  // namespace engine
