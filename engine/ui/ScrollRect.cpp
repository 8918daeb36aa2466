/*
 * Moves a content rectangle behind a viewport and reports its position from 0 to 1. Dragging and
 * the wheel both end in ScrollBy, which moves the content, clamps it and notifies if the position
 * changed. Bounds and distances are in the viewport's space; only MoveContent converts to world
 * space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return &RectTransform::Of(gameObject());
}

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content.Get();
    if (!c) return {};
    Transform& view = View()->transform();
    auto corners = c->WorldCorners();
    // Starts inside out, so the first corner sets all four limits; the result is the upright box
    // around the corners, even for rotated content.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vec2 p = view.InverseTransformPoint(w).XY();
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ScrollRect::MoveContent(Vec2 d) {
    RectTransform* c = content.Get();
    if (!c) return;
    Transform& view = View()->transform();
    // A vector, not a point: the viewport's own position must not be added to the distance.
    Vec3 world = view.TransformVector({d.x, d.y, 0});
    Transform& t = c->transform();
    t.SetPosition(t.Position() + world);
}

Vec2 ScrollRect::NormalizedPosition() {
    Rect view = View()->LocalRect();
    Rect b = ContentBounds();
    auto axis = [](float view_min, float view_size, float content_min, float content_size) {
        float room = content_size - view_size;
        // Content that does not exceed the viewport reports 0, which also avoids dividing by zero.
        if (room <= 1e-4f) return 0.0f;
        // A viewport from 0 to 100 over content from -50 to 250 has room 200 and gives 50 / 200 =
        // 0.25.
        return std::clamp((view_min - content_min) / room, 0.0f, 1.0f);
    };
    return {axis(view.x, view.width, b.x, b.width), axis(view.y, view.height, b.y, b.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    Vec2 before = NormalizedPosition();
    Rect view = View()->LocalRect();
    Rect b = ContentBounds();
    Vec2 d;
    // The reverse of NormalizedPosition: 0.25 with room 200 puts the content's left edge 50 left
    // of the viewport's. An axis without room does not move.
    if (b.width > view.width) d.x = (view.x - std::clamp(v.x, 0.0f, 1.0f) * (b.width - view.width)) - b.x;
    if (b.height > view.height) d.y = (view.y - std::clamp(v.y, 0.0f, 1.0f) * (b.height - view.height)) - b.y;
    MoveContent(d);
    Vec2 after = NormalizedPosition();
    if (!ApproxEqual(before, after)) onValueChanged.Invoke(after);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedPosition({NormalizedPosition().x, v});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedPosition({v, NormalizedPosition().y});
}

void ScrollRect::Clamp() {
    Rect view = View()->LocalRect();
    Rect b = ContentBounds();
    Vec2 d;
    if (b.width > view.width) {
        // The content is wider than the viewport, so a gap can open on one side only and at most
        // one of these two applies.
        if (b.x > view.x) d.x = view.x - b.x;
        if (b.x + b.width < view.x + view.width) d.x = view.x + view.width - (b.x + b.width);
    } else {
        d.x = view.x - b.x;
    }
    if (b.height > view.height) {
        if (b.y > view.y) d.y = view.y - b.y;
        if (b.y + b.height < view.y + view.height) d.y = view.y + view.height - (b.y + b.height);
    } else {
        // The y axis points up, so the top edges are matched by y plus height.
        d.y = view.y + view.height - (b.y + b.height);
    }
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
}

void ScrollRect::ScrollBy(Vec2 delta) {
    if (!content) return;
    Vec2 before = NormalizedPosition();
    MoveContent({horizontal ? delta.x : 0, vertical ? delta.y : 0});
    Clamp();
    // Compared after clamping, so pushing against an end does not notify.
    Vec2 after = NormalizedPosition();
    if (!ApproxEqual(before, after)) onValueChanged.Invoke(after);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // The drag starts where the pointer went down: the threshold distance counts too.
    EventSystem::ScreenToLocal(*View(), data.press_position, last_local_);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vec2 local;
    // On failure the last point is kept, so the next good one covers the whole distance.
    if (!EventSystem::ScreenToLocal(*View(), data.position, local)) return;
    ScrollBy(local - last_local_);
    last_local_ = local;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    // A step up (positive) shows what lies above: the content moves down.
    float amount = -data.scroll * scroll_sensitivity;
    // With both axes allowed the wheel scrolls vertically. One step up at sensitivity 60 moves the
    // content 60 down, or 60 to the right when only horizontal scrolling is allowed.
    if (vertical)
        ScrollBy({0, amount});
    else
        ScrollBy({-amount, 0});
}

}  // namespace engine
