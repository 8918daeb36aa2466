#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A clickable widget: a pointer that goes down and up over it (without dragging) clicks it,
// which calls the click listeners when it is interactable.
class Button : public Selectable, public PointerClickHandler {
  public:
    UiEvent<> onClick;

    // A click from code: the listeners run when the button is active, enabled and interactable;
    // false (nothing run) otherwise.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
