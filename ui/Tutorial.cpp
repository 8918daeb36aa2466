/*
 * Places the object once, in Start, and has no later step.
 */
#include "ui/Tutorial.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"

void Tutorial::Start() {
    step = 0;
    // The size test comes first so that an empty list is never indexed; an unset first entry also
    // counts as no place.
    if (static_cast<int>(buttonPlaces.size()) < step + 1 || !buttonPlaces[static_cast<std::size_t>(step)]) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    gameObject().SetParent(buttonPlaces[static_cast<std::size_t>(step)].Get());
    if (!tutorialButton) return;
    if (engine::Button* button = tutorialButton->GetComponent<engine::Button>()) {
        // Removing the old listeners first leaves the empty one alone on the button.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {});
    }
}

void Tutorial::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Tutorial>(
        "Tutorial", {Field<Tutorial>("tutorialButton", &Tutorial::tutorialButton),
                     Field<Tutorial>("buttonPlaces", &Tutorial::buttonPlaces)});
}
