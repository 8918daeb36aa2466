/*
 * Turns one touch into a stick deflection. A press stores the pointer's id and places base and
 * knob under it, drags move the knob within the radius, and the release hides both; the drag and
 * release handlers drop events with another id. GetPos keeps no state of its own and works from
 * the two objects' positions.
 */
#include "framework/Korodynamicstick.h"

#include "engine/Box.h"
#include "framework/NoticeTool.h"

namespace KoroFramework {

namespace {
engine::Vec3 At(engine::Vec2 screen, const engine::Ref<engine::GameObject>& keep_z) {
    return {screen.x, screen.y, keep_z ? keep_z->transform().Position().z : 0.0f};
}
}  // namespace

void Korodynamicstick::Awake() {
    Show(false);
}

void Korodynamicstick::Show(bool shown) {
    if (bg) bg->SetActive(shown);
    if (stick) stick->SetActive(shown);
}

engine::Vec2 Korodynamicstick::GetPos() const {
    if (!bg || !stick || radius <= 0) return {};
    engine::Vec2 offset = stick->transform().Position().XY() - bg->transform().Position().XY();
    // With radius 100, an offset of (60, 80) gives (0.6, 0.8).
    engine::Vec2 pos = offset / radius;
    // Rounding may leave the knob a hair beyond the radius; the deflection never exceeds 1.
    float length = pos.Length();
    return length > 1 ? pos / length : pos;
}

void Korodynamicstick::OnPointerDown(engine::PointerEventData& data) {
    _is_controlling = true;
    _pointerId = data.pointer_id;
    Show(true);
    if (bg) bg->transform().SetPosition(At(data.position, bg));
    if (stick) stick->transform().SetPosition(At(data.position, stick));
    NoticeTool::Broadcast(NoticeEnum::HANDLE_CONTROL, engine::Args{true});
}

void Korodynamicstick::OnDrag(engine::PointerEventData& data) {
    if (data.pointer_id != _pointerId || !bg || !stick) return;
    engine::Vec2 base = bg->transform().Position().XY();
    engine::Vec2 offset = data.position - base;
    // With radius 100, a pull of (300, 400) has length 500 and is cut to (60, 80).
    if (radius > 0 && offset.Length() > radius) offset = offset.Normalized() * radius;
    if (radius <= 0) offset = {};
    stick->transform().SetPosition(At(base + offset, stick));
}

void Korodynamicstick::OnPointerUp(engine::PointerEventData& data) {
    if (data.pointer_id != _pointerId) return;
    _is_controlling = false;
    NoticeTool::Broadcast(NoticeEnum::HANDLE_CONTROL, engine::Args{false});
    if (rect) {
        engine::Vec3 rest = rect->transform().Position();
        // Base and knob get the same point, so GetPos reads zero after a release.
        if (bg) bg->transform().SetPosition(rest);
        if (stick) stick->transform().SetPosition(rest);
    }
    Show(false);
}

}  // namespace KoroFramework
