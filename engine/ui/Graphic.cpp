/*
 * Holds the behaviour shared by drawn UI elements: an opacity that Update moves linearly during a
 * fade, and the conversion of a screen placement into a draw item. Subclasses call MakeItem from
 * AppendDraw and fill in the rest.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

void Graphic::SetOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
    // A direct set cancels a running fade, which would otherwise overwrite the value on the next
    // update.
    fading_ = false;
}

void Graphic::CrossFadeAlpha(float target, double duration, bool ignore_time_scale) {
    target = std::clamp(target, 0.0f, 1.0f);
    // Handled at once, which also keeps Update from dividing by a zero duration.
    if (duration <= 0) {
        SetOpacity(target);
        return;
    }
    fading_ = true;
    fade_real_time_ = ignore_time_scale;
    // Starting from the current opacity lets a new fade replace a running one without a jump.
    fade_from_ = opacity_;
    fade_to_ = target;
    fade_duration_ = duration;
    fade_elapsed_ = 0;
}

void Graphic::Update() {
    if (!fading_) return;
    Engine& e = Engine::Current();
    fade_elapsed_ += fade_real_time_ ? e.UnscaledDeltaTime() : e.DeltaTime();
    double t = std::min(1.0, fade_elapsed_ / fade_duration_);
    opacity_ = fade_from_ + static_cast<float>((fade_to_ - fade_from_) * t);
    if (t >= 1.0) {
        // Lands on the exact target, free of rounding from the interpolation.
        opacity_ = fade_to_;
        fading_ = false;
    }
}

Canvas* Graphic::GetCanvas() const {
    for (GameObject* o = &gameObject(); o; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vec2) const {
    return true;
}

void Graphic::AppendDraw(DrawList&, const UiPlacement&) const {}

DrawItem Graphic::MakeItem(DrawItem::Kind kind, const UiPlacement& p) const {
    // Screen points (y up, screen pixels) to draw-list pixels (virtual screen, top left, y down).
    Vec2 screen = Screen::Size();
    Vec2 to_virtual{DrawList::kVirtualWidth / screen.x, DrawList::kVirtualHeight / screen.y};
    std::array<Vec2, 4> c;
    for (std::size_t i = 0; i < 4; ++i)
        c[i] = {p.corners[i].x * to_virtual.x, (screen.y - p.corners[i].y) * to_virtual.y};
    Vec2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    // A mirrored rectangle has its left corners on the right, so corner 0 to corner 3 would read
    // as a turn of 180 degrees. Swapping them leaves only the true rotation, and flip_x carries
    // the mirroring.
    Vec2 across = p.mirrored ? c[0] - c[3] : c[3] - c[0];
    Vec2 up = c[0] - c[1];
    float w = across.Length(), h = up.Length();
    DrawItem item;
    item.kind = kind;
    item.size = {w, h};
    // The top left of the unrotated box around the centre; the angle is stored separately.
    item.position = {centre.x - w / 2, centre.y - h / 2};
    // With y down, atan2 gives the clockwise angle.
    float angle = std::atan2(across.y, across.x) * 180.0f / 3.14159265358979f;
    item.rotation = std::fabs(angle) < 1e-3f ? 0.0f : angle;
    item.flip_x = p.mirrored;
    item.color = DrawColor();
    item.object_path = gameObject().Path();
    if (p.clipped) {
        item.clipped = true;
        // The clip's y is its lower edge, so the height is subtracted too: on a screen 1000 high,
        // y 200 and height 300 put the top edge 500 from the top.
        item.clip_position = {p.clip.x * to_virtual.x, (screen.y - p.clip.y - p.clip.height) * to_virtual.y};
        item.clip_size = {p.clip.width * to_virtual.x, p.clip.height * to_virtual.y};
    }
    return item;
}

}  // namespace engine
