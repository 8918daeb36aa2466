#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/UpdateMode.h"

namespace engine {

// Runs an animator controller on its object: the current state's clip moves the object's
// curves and fires its events; triggers and exit times move it to other states.
//
// Each frame, after Update (in LateUpdate): the transitions are tried with the state's time as
// it stood, then the state's clip advances by the frame's delta (scaled or real time, by
// `update_mode`) times `speed` and the state's speed. The normalized time (state time / clip
// length) keeps growing past 1 and reaches 1 exactly when the clip's length has run since the
// state was entered. Enabling the object (again) restarts the default state, so a window's
// opening clip replays every time it is shown.
class Animator : public Component {
  public:
    // Template fields.
    std::string controller_path;  // "controllers/<path>.json"; may be set at run time
    float speed = 1;
    UpdateMode update_mode = UpdateMode::Normal;

    // Loads and starts a controller at run time; false (logged) when it is missing or refused,
    // and the current controller stays.
    bool SetController(const std::string& path);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return set_triggers_.count(trigger) > 0; }

    // Goes to the state at once, its time at `normalized_time` of its clip; false (logged) when
    // there is no such state.
    bool Play(const std::string& state, double normalized_time = 0);

    // The current state; empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsName(std::string_view state) const { return CurrentStateName() == state; }
    double NormalizedTime() const;
    double StateTime() const { return state_time_; }
    // The current state's clip length (1 s for an empty state).
    double CurrentStateLength() const;
    // How many clips play on the state machine now: 1 when the state has a clip, else 0.
    int CurrentClipCount() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Enter(int state, double time);
    bool TryTransitions();
    void Warn(const std::string& what);

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    double state_time_ = 0;
    bool fresh_ = false;  // the state was entered and has not advanced yet
    std::set<std::string> set_triggers_;
    std::set<std::string> warned_;
};

}  // namespace engine
