#pragma once
#include <functional>
#include <utility>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/NoticeTool.h"

// What every panel does with its buttons: replace a button's click listeners by one (the
// windows bind theirs each time they become active).
namespace PanelButtons {

// Replaces the button's click listeners by fn; nothing for a missing button.
inline void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

// The same for the button on an object (nothing when it has none).
inline void Rebind(const engine::Ref<engine::GameObject>& object, std::function<void()> fn) {
    if (!object) return;
    if (engine::Button* button = object->GetComponent<engine::Button>())
        Rebind(engine::Ref<engine::Button>(button), std::move(fn));
}

}  // namespace PanelButtons
