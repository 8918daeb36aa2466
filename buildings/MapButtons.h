#pragma once
#include <functional>
#include <utility>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/NoticeTool.h"

// What the home map's plots, buildings and panels do with their controls: show or hide an
// object, replace a button's click listeners by one, and ask for a sound before acting.
namespace MapButtons {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Replaces the listeners of the button on the object (nothing without one).
inline void Bind(const engine::Ref<engine::GameObject>& object, std::function<void()> fn) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(fn));
    }
}

inline void Bind(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

// PLAYSOUND [id].
inline void PlaySound(int id) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(id)});
}

}  // namespace MapButtons
