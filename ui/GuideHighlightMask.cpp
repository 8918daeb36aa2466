/*
 * Draws a coloured rectangle with a hole that follows another rectangle, and turns a pointer
 * release over a third one into a call. Update copies the light rectangle into center and size,
 * and AppendDraw rebuilds the bands from those copies, clips them to the mask and maps them to the
 * screen. Input takes a separate path: the ray-cast query itself looks for the release, using
 * touchRect alone, so the visible hole and the touch area may differ.
 */
#include "ui/GuideHighlightMask.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace KoroFramework {

namespace {

float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

constexpr float kSameSquared = 1e-10f;

}  // namespace

bool GuideHighlightMask::IsRaycastLocationValid(engine::Vec2 screen_point) const {
    // The event system may ray-cast several times in one frame; one release calls the action once.
    engine::Engine& engine = engine::Engine::Current();
    if (action && engine::Input::Current().PrimaryReleasedThisFrame() && firedFrame_ != engine.FrameCount() &&
        InsideTouchRect(screen_point)) {
        // The frame is marked before the call, so an action that leads to another ray-cast in the
        // same frame does not run again. A release outside the touch rectangle leaves the mark
        // alone.
        firedFrame_ = engine.FrameCount();
        action();
    }
    return true;
}

bool GuideHighlightMask::InsideTouchRect(engine::Vec2 screen_point) const {
    if (!touchRect) return false;
    // World corners are compared with the screen point directly, so both must use the same units.
    // A rotated rectangle is tested by its upright bounding box, and points on the edge count as
    // inside.
    const auto corners = touchRect->WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return screen_point.x >= minX && screen_point.x <= maxX && screen_point.y >= minY &&
           screen_point.y <= maxY;
}

void GuideHighlightMask::Update() {
    Graphic::Update();
    DoUpdate();
}

bool GuideHighlightMask::DoUpdate() {
    if (!lightRect) return false;
    const engine::Vec2 position = lightRect->AnchoredPosition();
    const engine::Vec2 extent = lightRect->SizeDelta();
    if (SquaredDistance(position, center) < kSameSquared && SquaredDistance(extent, size) < kSameSquared)
        return false;
    center = position;
    size = extent;
    return true;
}

engine::Rect GuideHighlightMask::OwnRect() const {
    const engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->LocalRect() : engine::Rect{};
}

std::vector<GuideHighlightMask::Quad> GuideHighlightMask::OnPopulateMesh() const {
    const engine::Rect own = OwnRect();
    const float L = own.x, R = own.x + own.width, B = own.y, T = own.y + own.height;
    const float HL = center.x - size.x / 2, HR = center.x + size.x / 2;
    const float HB = center.y - size.y / 2, HT = center.y + size.y / 2;
    const engine::Color c = color;
    auto quad = [&c](engine::Vec2 a, engine::Vec2 b, engine::Vec2 d, engine::Vec2 e) {
        return Quad{Vertex{a, c}, Vertex{b, c}, Vertex{d, c}, Vertex{e, c}};
    };
    // The side bands take the full height and the other two only the hole's width, so no area is
    // covered twice. For a mask from -400 to 400 by -300 to 300 and a 200 x 100 hole at (100, 50),
    // the left band ends at x 0, the right starts at x 200, the top starts at y 100 and the bottom
    // ends at y 0.
    return {
        quad({L, B}, {L, T}, {HL, T}, {HL, B}),      // left band
        quad({HL, HT}, {HL, T}, {HR, T}, {HR, HT}),  // top band
        quad({HR, B}, {HR, T}, {R, T}, {R, B}),      // right band
        quad({HL, B}, {HL, HB}, {HR, HB}, {HR, B}),  // bottom band
    };
}

void GuideHighlightMask::AppendDraw(engine::DrawList& list, const engine::UiPlacement& placement) const {
    // Each band is drawn as a plain rectangle: its corners in the mask's space mapped onto the
    // placement's corners. A band of no area (a hole at or past an edge) draws nothing.
    const engine::Rect own = OwnRect();
    // toScreen divides by both sizes, so a mask of no area has to leave here.
    if (own.width <= 0 || own.height <= 0) return;
    const engine::Vec2 origin = placement.corners[0];
    const engine::Vec2 across = placement.corners[3] - placement.corners[0];
    const engine::Vec2 up = placement.corners[1] - placement.corners[0];
    auto toScreen = [&](engine::Vec2 local) {
        return origin + across * ((local.x - own.x) / own.width) + up * ((local.y - own.y) / own.height);
    };
    for (const Quad& band : OnPopulateMesh()) {
        // Vertices 0 and 2 are opposite corners of every band.
        const engine::Vec2 lo{std::max(std::min(band[0].position.x, band[2].position.x), own.x),
                              std::max(std::min(band[0].position.y, band[2].position.y), own.y)};
        // Clamping removes what lies outside the mask. If the hole starts at x -450 and the mask
        // at -400, the left band's corners are reversed; lo.x and hi.x both become -400 and the
        // band is skipped.
        const engine::Vec2 hi{std::min(std::max(band[0].position.x, band[2].position.x), own.x + own.width),
                              std::min(std::max(band[0].position.y, band[2].position.y), own.y + own.height)};
        if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) continue;
        engine::UiPlacement part = placement;
        part.corners = {toScreen(lo), toScreen({lo.x, hi.y}), toScreen(hi), toScreen({hi.x, lo.y})};
        list.items.push_back(MakeItem(engine::DrawItem::Kind::Rect, part));
    }
}

void GuideHighlightMask::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GuideHighlightMask>(
        "GuideHighlightMask",
        {Field<GuideHighlightMask>("color", &GuideHighlightMask::color),
         Field<GuideHighlightMask>("raycastTarget", &GuideHighlightMask::raycast_target),
         Field<GuideHighlightMask>("touchRect", &GuideHighlightMask::touchRect),
         Field<GuideHighlightMask>("lightRect", &GuideHighlightMask::lightRect)});
}

}  // namespace KoroFramework
