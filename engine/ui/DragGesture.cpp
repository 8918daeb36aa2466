/*
 * Each late update measures the single held pointer against its last position and turns the
 * movement into a bounded world offset. Tracking is dropped when no pointer or a second one is
 * down, but the offset survives, so the next drag continues from it.
 */
#include "engine/ui/DragGesture.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void DragGesture::Awake() {
    EventSystem::Current();
}

Vec2 DragGesture::Limit(Vec2 v) const {
    // A negative width or height counts as 0, because std::clamp needs its low end not above its
    // high end.
    if (!use_bounds) return v;
    return {std::clamp(v.x, bounds.x, bounds.x + std::max(bounds.width, 0.0f)),
            std::clamp(v.y, bounds.y, bounds.y + std::max(bounds.height, 0.0f))};
}

void DragGesture::Stop() {
    tracking_ = -1;
    dragging_ = false;
    blocked_ = false;
}

void DragGesture::LateUpdate() {
    screen_delta_ = delta_ = {};
    world_delta_ = {};
    Input& input = Input::Current();
    const Input::Pointer* pointer = nullptr;
    for (auto& p : input.Pointers())
        if (p.down) {
            if (pointer) {  // a second pointer: a pinch, not a drag
                Stop();
                return;
            }
            pointer = &p;
        }
    if (!pointer) {
        Stop();
        return;
    }
    if (tracking_ != pointer->id) {
        tracking_ = pointer->id;
        dragging_ = false;
        // A pointer left over from a pinch starts its drag where it is now.
        start_ = pointer->pressed_this_frame ? pointer->press_position : pointer->position;
        last_ = start_;
        blocked_ = ignore_screen_ui && EventSystem::Current().IsOverScreenUi(start_);
    }
    if (blocked_) return;
    Vec2 now = pointer->position;
    if (!dragging_) {
        if (Vec2::Distance(now, start_) < threshold) return;
        dragging_ = true;
        last_ = now;  // the movement counts from here
        return;
    }
    screen_delta_ = now - last_;
    EventSystem& events = EventSystem::Current();
    // Both points go through the view as it is now, so a camera move since the last frame adds no
    // movement of its own.
    world_delta_ = events.ScreenToWorld(now) - events.ScreenToWorld(last_);
    last_ = now;
    Vec2 before = offset_;
    // With x at 45 and an upper limit of 50, a movement of 8 gives a delta of 5; moving back by 3
    // then gives 47 at once.
    offset_ = Limit(offset_ + world_delta_.XY());
    delta_ = offset_ - before;
    if (delta_.x == 0 && delta_.y == 0) return;
    OnDragged(delta_);
    onDrag.Invoke(delta_);
}

}  // namespace engine
