/*
 * Lays out a rectangle relative to its parent's, computing it afresh on each request from anchors,
 * pivot and size delta. Only the transform's local position is stored; the anchored position is
 * derived as its offset from a reference point in the parent's rectangle. Changing a layout field
 * would therefore shift that offset, here and in rectangles below, so the setters go through
 * KeepingAnchoredPositions, which records the offsets, applies the change and writes them back.
 */
#include "engine/RectTransform.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

// Calls LocalRect on the parent, which asks its own parent in turn, so the recursion climbs until
// an object has no parent or the parent has no rectangle.
Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    if (!parent) return {};
    auto* rect = parent->GetComponent<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const {
    Rect parent = ParentRect();
    Vec2 size{parent.width * (anchor_max_.x - anchor_min_.x) + size_delta_.x,
              parent.height * (anchor_max_.y - anchor_min_.y) + size_delta_.y};
    // The origin is the pivot: with parent width 200, anchors 0.25 to 0.75 and size delta 20, the
    // width is 120, and pivot 0.5 puts x at -60.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // The pivot picks a point between the anchors: for a parent from x -100 with width 200,
    // anchors 0.25 to 0.75 and pivot 0 give -50.
    return {parent.x + parent.width * (anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x),
            parent.y + parent.height * (anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y)};
}

Vec2 RectTransform::AnchoredPosition() const {
    return transform().LocalPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Vec2 p = AnchorReference() + v;
    Vec3 local = transform().LocalPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::KeepingAnchoredPositions(const std::function<void()>& change) {
    // This rectangle and every rectangle reached through rectangles below it.
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    std::vector<RectTransform*> stack{this};
    while (!stack.empty()) {
        RectTransform* r = stack.back();
        stack.pop_back();
        kept.emplace_back(r, r->AnchoredPosition());
        GameObject& o = r->gameObject();
        // A child without a rectangle ends the walk on its branch, since nothing beneath it
        // derives its layout from this one.
        for (int i = 0; i < o.ChildCount(); ++i)
            if (auto* child = o.Child(i)->GetComponent<RectTransform>()) stack.push_back(child);
    }
    change();
    // Parents first, as each child's reference depends on its parent's rectangle only.
    for (auto& [r, a] : kept)
        r->SetAnchoredPosition(a);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    KeepingAnchoredPositions([&] { anchor_min_ = v; });
}

void RectTransform::SetAnchorMax(Vec2 v) {
    KeepingAnchoredPositions([&] { anchor_max_ = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    KeepingAnchoredPositions([&] {
        anchor_min_ = min;
        anchor_max_ = max;
    });
}

void RectTransform::SetPivot(Vec2 v) {
    KeepingAnchoredPositions([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vec2 v) {
    KeepingAnchoredPositions([&] { size_delta_ = v; });
}

void RectTransform::SetSize(Vec2 size) {
    Rect parent = ParentRect();
    // Solves LocalRect's size formula for the delta: width 150 in a stretched parent of 200 stores
    // -50, so the size still follows later parent changes.
    SetSizeDelta({size.x - parent.width * (anchor_max_.x - anchor_min_.x),
                  size.y - parent.height * (anchor_max_.y - anchor_min_.y)});
}

void RectTransform::StretchToParent() {
    KeepingAnchoredPositions([&] {
        anchor_min_ = {0, 0};
        anchor_max_ = {1, 1};
        size_delta_ = {0, 0};
    });
    // The call above restored the old offset; zeroing it makes the rectangle cover its parent,
    // whatever the pivot.
    SetAnchoredPosition({0, 0});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

void RectTransform::RegisterFields() {
    auto vec2 = [](void (RectTransform::*set)(Vec2)) {
        return [set](RectTransform& r, const TemplateJson& j, FieldContext& ctx) {
            Vec2 v;
            FieldCodec<Vec2>::Read(j, v, ctx);
            (r.*set)(v);
        };
    };
    // Anchors, pivot and size keep the anchored position, so their order relative to it doesn't
    // matter; a true "stretch" overwrites all but the pivot.
    ComponentRegistry::Register<RectTransform>(
        "RectTransform", {{"anchorMin", vec2(&RectTransform::SetAnchorMin)},
                          {"anchorMax", vec2(&RectTransform::SetAnchorMax)},
                          {"pivot", vec2(&RectTransform::SetPivot)},
                          {"sizeDelta", vec2(&RectTransform::SetSizeDelta)},
                          {"anchoredPosition", vec2(&RectTransform::SetAnchoredPosition)},
                          {"stretch", [](RectTransform& r, const TemplateJson& j, FieldContext& ctx) {
                               bool v = false;
                               FieldCodec<bool>::Read(j, v, ctx);
                               if (v) r.StretchToParent();
                           }}});
}

}  // namespace engine
