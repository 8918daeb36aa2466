/*
 * Follows the two lowest pointer ids from frame to frame and turns the change of their distance
 * into a zoom step. Each frame starts from scale 1.
 */
#include "engine/ui/PinchGesture.h"

#include <algorithm>
#include <climits>

#include "engine/Input.h"

namespace engine {

void PinchGesture::SetZoom(float zoom) {
    float lo = std::min(min_zoom, max_zoom), hi = std::max(min_zoom, max_zoom);
    zoom_ = std::clamp(zoom, lo, hi);
}

void PinchGesture::LateUpdate() {
    raw_scale_ = scale_ = 1;
    const Input::Pointer* a = nullptr;
    const Input::Pointer* b = nullptr;
    for (auto& p : Input::Current().Pointers()) {
        if (!p.down) continue;
        if (!a || p.id < a->id) {
            b = a;
            a = &p;
        } else if (!b || p.id < b->id) {
            b = &p;
        }
    }
    if (!a || !b) {
        pinching_ = false;
        first_ = second_ = -1;
        return;
    }
    float distance = Vec2::Distance(a->position, b->position);
    center_ = (a->position + b->position) * 0.5f;
    // A changed pair only stores its distance, so swapping fingers causes no jump.
    bool same = pinching_ && a->id == first_ && b->id == second_;
    pinching_ = true;
    first_ = a->id;
    second_ = b->id;
    float previous = last_distance_;
    last_distance_ = distance;
    if (!same || previous <= 1e-3f || distance <= 1e-3f) return;
    raw_scale_ = distance / previous;
    float before = zoom_;
    SetZoom(zoom_ * raw_scale_);
    // Taken from the clamped zoom: at 1.8 with a limit of 2, a raw scale of 1.5 gives 2 / 1.8,
    // about 1.11.
    scale_ = zoom_ / before;
    if (scale_ == 1) return;
    OnPinched(scale_);
    onPinch.Invoke(scale_);
}

}  // namespace engine
