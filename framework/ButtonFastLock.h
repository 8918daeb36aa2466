#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace KoroFramework {

// A guard against repeated presses of a button. The button's click handler does nothing while
// IsLock is true; otherwise it acts and sets IsLock to true, so a second press within half a
// second of game time is ignored. The countdown follows game time: it stops while the time
// scale is 0.
class ButtonFastLock : public engine::Component {
  public:
    static constexpr float LOCK_TIME = 0.5f;

    // Whether the lock still runs.
    bool IsLock() const { return locktime > 0; }
    // true locks for LOCK_TIME seconds of game time; false unlocks at once.
    void SetIsLock(bool lock) { locktime = lock ? LOCK_TIME : -1.0f; }

    // Adds `action` to the button's click listeners behind this lock: a click while locked does
    // nothing; any other locks, then acts.
    engine::ListenerId Guard(engine::Button& button, std::function<void()> action);

    // The guard of an object's button: `field` when it is set, else the object's own guard, else
    // one added to the object; `field` holds it afterwards.
    static ButtonFastLock& Ensure(engine::GameObject& object, engine::Ref<ButtonFastLock>& field);
    // Replaces the button's click listeners by `action` behind the object's guard (Ensure).
    static void Rebind(engine::GameObject& object, engine::Ref<ButtonFastLock>& field,
                       const engine::Ref<engine::Button>& button, std::function<void()> action);

  protected:
    void Update() override;

  private:
    float locktime = 0;  // seconds the lock still runs; 0 or less is unlocked
};

}  // namespace KoroFramework
