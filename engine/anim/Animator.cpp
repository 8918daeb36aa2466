/*
 * Plays a controller's states on one object. SetController, Play and fired transitions all go
 * through Enter, which sets the state and its time and poses the object at once. Each LateUpdate
 * then tries the transitions and advances the clip of the state that results. Triggers wait in a
 * set until a transition consumes them, they are reset or a controller is set.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

namespace {
// CurrentStateName returns a reference, so its answer for "no state" must outlive the call.
const std::string kNoState;
}  // namespace

bool Animator::SetController(const std::string& path) {
    auto controller = AnimatorController::Load(path);
    if (!controller) {
        Log::Error("Animator on " + gameObject().Path() + ": no animator controller \"" + path + "\"");
        return false;
    }
    controller_path = path;
    SetController(std::move(controller));
    return true;
}

// Pending triggers are dropped, and state_ stays -1 for a null controller or one without states;
// the other methods test for that before indexing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    set_triggers_.clear();
    state_ = -1;
    if (controller_ && !controller_->states.empty()) Enter(controller_->default_state, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!controller_) return Warn("has no controller; trigger \"" + trigger + "\" ignored");
    if (!controller_->HasTrigger(trigger))
        return Warn("controller " + controller_->name + " has no trigger \"" + trigger + "\"");
    set_triggers_.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    set_triggers_.erase(trigger);
}

bool Animator::Play(const std::string& state, double normalized_time) {
    if (!controller_) {
        Warn("has no controller; state \"" + state + "\" not played");
        return false;
    }
    int index = controller_->FindState(state);
    if (index < 0) {
        Warn("controller " + controller_->name + " has no state \"" + state + "\"");
        return false;
    }
    // Negative, infinite and NaN times start at 0. Otherwise 1.5 on a 2 s clip enters the state at
    // 3 s.
    if (!std::isfinite(normalized_time) || normalized_time < 0) normalized_time = 0;
    Enter(index, normalized_time * controller_->states[index].Length());
    return true;
}

const std::string& Animator::CurrentStateName() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states[state_].name;
}

double Animator::CurrentStateLength() const {
    if (!controller_ || state_ < 0) return 0;
    return controller_->states[state_].Length();
}

double Animator::NormalizedTime() const {
    double length = CurrentStateLength();
    return length > 0 ? state_time_ / length : 0;
}

int Animator::CurrentClipCount() const {
    return controller_ && state_ >= 0 && controller_->states[state_].clip ? 1 : 0;
}

void Animator::Awake() {
    // A controller set before Awake wins over the path.
    if (!controller_ && !controller_path.empty()) SetController(controller_path);
}

void Animator::OnEnable() {
    // Passing the own controller again is a full restart: triggers set while the object was
    // disabled are lost too.
    if (controller_) SetController(controller_);
}

void Animator::Enter(int state, double time) {
    state_ = state;
    state_time_ = time;
    // Makes the next advance include the start time itself, so events placed exactly there are not
    // skipped.
    fresh_ = true;
    const auto& s = controller_->states[state];
    if (s.clip) s.clip->Sample(gameObject(), s.clip->CycleTime(time));
}

bool Animator::TryTransitions() {
    double normalized = NormalizedTime();
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions) {
            // Pass 0 takes only transitions from any state (-1), pass 1 only those of the current
            // state.
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // The exit time is tested before the trigger, so a trigger that comes too early stays
            // set. The small tolerance lets a time that rounding left just below the exit time
            // count as reached.
            if (t.exit_time && normalized + 1e-9 < *t.exit_time) continue;
            if (!t.trigger.empty()) {
                if (!set_triggers_.count(t.trigger)) continue;
                set_triggers_.erase(t.trigger);
            }
            Enter(t.to, 0);
            // At most one transition fires per call, so a chain of states takes one frame for each
            // step.
            return true;
        }
    }
    return false;
}

void Animator::LateUpdate() {
    if (!controller_ || state_ < 0) return;
    TryTransitions();
    Engine& engine = Engine::Current();
    // Held here: a handler may replace the controller while its clip runs.
    std::shared_ptr<const AnimatorController> controller = controller_;
    const auto& state = controller->states[state_];
    std::shared_ptr<const AnimationClip> clip = state.clip;
    double dt = (update_mode == UpdateMode::UnscaledTime ? engine.UnscaledDeltaTime() : engine.DeltaTime()) *
                speed * state.speed;
    // A negative or NaN delta becomes 0: the clip may stand still but does not run backwards.
    if (!(dt > 0)) dt = 0;
    double from = state_time_;
    double to = from + dt;
    double length = state.Length();
    // Frames add up with rounding errors; a time this close to a whole number of clips is one.
    double whole = std::round(to / length);
    if (std::fabs(to - whole * length) < 1e-9) to = whole * length;
    // Time and fresh_ are stored before the clip advances, because a handler may call Enter, whose
    // values must not be overwritten afterwards.
    state_time_ = to;
    bool include_from = fresh_;
    fresh_ = false;
    // A handler may switch the state or destroy the object; Enter then sets its own time.
    if (clip) clip->Advance(gameObject(), from, to, include_from);
}

void Animator::Warn(const std::string& what) {
    // Each distinct message is logged once per Animator, so a call repeated every frame does not
    // flood the log.
    if (warned_.insert(what).second) Log::Warning("Animator on " + gameObject().Path() + ": " + what);
}

}  // namespace engine
