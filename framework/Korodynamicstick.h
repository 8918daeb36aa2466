#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace KoroFramework {

// A floating on-screen stick: its base and knob appear where a touch goes down on its area, the
// knob follows that touch within `radius` of the base, and the stick reports its deflection. It
// announces the start and the end of control with the notice HANDLE_CONTROL ([true] / [false]).
// Positions are screen points (a screen-space canvas's world space).
class Korodynamicstick : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::DragHandler,
                         public engine::PointerUpHandler {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> rect;   // the touch area; the stick rests at its position
    engine::Ref<engine::GameObject> bg;     // the base
    engine::Ref<engine::GameObject> stick;  // the knob
    float radius = 100;

    bool IsControlling() const { return _is_controlling; }
    // (knob - base) / radius; its length is at most 1.
    engine::Vec2 GetPos() const;
    int PointerId() const { return _pointerId; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  protected:
    void Awake() override;

  private:
    void Show(bool shown);
    int _pointerId = -10;
    bool _is_controlling = false;
};

}  // namespace KoroFramework
