/*
 * Keeps a slider's value within its bounds and mirrors it into the anchors of the fill and the
 * handle. A press or a drag turns the screen position into a fraction of the area the parts move
 * in, then into a value for Set, which clamps, stores, redraws and only then tells the listeners.
 * The anchors are worked out from the stored value, so a direct write to the bounds or the
 * direction shows at the next Set or enable.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

void Slider::Awake() {
    value_ = Clamped(initial_value);
    UpdateVisuals();
}

void Slider::OnEnable() {
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    // NaN compares false with everything, so std::clamp would let it through.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    float v = Clamped(value);
    // Keeps the template field in step, so an Awake that runs after this call starts from the
    // value set here.
    initial_value = v;
    // No notice for a repeated value, but the bounds or the direction may have changed since the
    // last drawing.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Reversed bounds work: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (max_value == min_value) return 0;
    return std::clamp((value_ - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_value + (max_value - min_value) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    if (RectTransform* fill = fill_rect.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        float& lo = vertical ? min.y : min.x;
        float& hi = vertical ? max.y : max.x;
        // At n = 0.25 a RightToLeft fill spans x from 0.75 to 1, a LeftToRight one from 0 to 0.25.
        if (reverse)
            lo = 1 - n;
        else
            hi = n;
        if (!(fill->AnchorMin() == min) || !(fill->AnchorMax() == max)) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_rect.Get()) {
        float at = reverse ? 1 - n : n;
        Vec2 min = vertical ? Vec2{0, at} : Vec2{at, 0};
        Vec2 max = vertical ? Vec2{1, at} : Vec2{at, 1};
        if (!(handle->AnchorMin() == min) || !(handle->AnchorMax() == max)) handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // The area the handle or the fill moves in: their parent's rectangle, else the slider's own.
    RectTransform* area = nullptr;
    for (RectTransform* part : {handle_rect.Get(), fill_rect.Get()})
        if (part && !area && part->gameObject().Parent())
            area = part->gameObject().Parent()->GetComponent<RectTransform>();
    if (!area) area = &RectTransform::Of(gameObject());
    Vec2 local;
    if (!EventSystem::ScreenToLocal(*area, data.position, local)) return;
    Rect r = area->LocalRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float extent = vertical ? r.height : r.width;
    if (extent <= 0) return;
    // The rectangle's own origin is taken off first: with x = -50 and width 200, a local x of 0
    // gives 0.25, or 0.75 once reversed.
    float t = vertical ? (local.y - r.y) / extent : (local.x - r.x) / extent;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    FollowPointer(data);
}

}  // namespace engine
