#include "framework/ButtonFastLock.h"

#include "engine/Engine.h"

namespace KoroFramework {

engine::ListenerId ButtonFastLock::Guard(engine::Button& button, std::function<void()> action) {
    engine::Ref<ButtonFastLock> self(this);
    return button.onClick.AddListener([self, action = std::move(action)] {
        ButtonFastLock* lock = self.Get();
        if (lock && lock->IsLock()) return;
        // Locked before acting, so a press made from inside the action is ignored too, and an
        // action that unlocks on purpose keeps its word.
        if (lock) lock->SetIsLock(true);
        if (action) action();
    });
}

ButtonFastLock& ButtonFastLock::Ensure(engine::GameObject& object, engine::Ref<ButtonFastLock>& field) {
    if (!field) {
        ButtonFastLock* own = object.GetComponent<ButtonFastLock>();
        field = engine::Ref<ButtonFastLock>(own ? own : &object.AddComponent<ButtonFastLock>());
    }
    return *field;
}

void ButtonFastLock::Rebind(engine::GameObject& object, engine::Ref<ButtonFastLock>& field,
                            const engine::Ref<engine::Button>& button, std::function<void()> action) {
    ButtonFastLock& lock = Ensure(object, field);
    if (!button) return;
    button->onClick.RemoveAllListeners();
    lock.Guard(*button, std::move(action));
}

void ButtonFastLock::Update() {
    if (locktime > 0) locktime -= static_cast<float>(engine::Time::DeltaTime());
}

}  // namespace KoroFramework
