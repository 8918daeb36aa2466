#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The base of the widgets a pointer works (button, toggle, slider, input field). A widget that
// is not interactable still catches the pointer over its graphic but does nothing with it.
class Selectable : public Component, public SelectHandler {
  public:
    bool interactable = true;
    // The graphic the widget shows itself with (optional).
    Ref<Graphic> target_graphic;

    // Interactable, active and enabled.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool value) { interactable = value; }
};

}  // namespace engine
