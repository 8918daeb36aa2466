/*
 * Creates tween states, hands them to the TweenRunner and gives the caller a light handle for
 * adjusting them. The factory methods fill in a state and pass it through Make; the setters and
 * queries then reach it through a weak reference, so a handle may outlive its tween and simply
 * does nothing or answers false or 0. Evaluate stands apart as a pure function from progress to
 * eased progress.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenRunner.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

std::shared_ptr<TweenState> NewState(TweenState::Kind kind, Object* target, double duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->target = target;
    if (target) s->life = target->Life();
    // A negative, infinite or NaN duration becomes 0, so code that reads the state meets finite
    // values of 0 or more.
    s->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    return s;
}

}  // namespace

Tween Tween::Make(std::shared_ptr<TweenState> state) {
    // The handle is made first because the next line moves the shared pointer away. It does not
    // keep the state alive by itself.
    Tween handle(state);
    TweenRunner::Current().Add(std::move(state));
    return handle;
}

Tween Tween::Move(GameObject& target, Vec3 to, double duration) {
    auto s = NewState(TweenState::Kind::Move, &target, duration);
    // Just the end point is recorded here; no start value is taken from the target at this moment.
    s->to3 = to;
    return Make(std::move(s));
}

Tween Tween::MoveLocal(GameObject& target, Vec3 to, double duration) {
    auto s = NewState(TweenState::Kind::MoveLocal, &target, duration);
    s->to3 = to;
    return Make(std::move(s));
}

Tween Tween::Scale(GameObject& target, Vec3 to, double duration) {
    auto s = NewState(TweenState::Kind::Scale, &target, duration);
    s->to3 = to;
    return Make(std::move(s));
}

Tween Tween::Fade(Graphic& target, float to, double duration) {
    auto s = NewState(TweenState::Kind::FadeGraphic, &target, duration);
    s->to1 = to;
    return Make(std::move(s));
}

Tween Tween::Fade(SpriteRenderer& target, float to, double duration) {
    auto s = NewState(TweenState::Kind::FadeSprite, &target, duration);
    s->to1 = to;
    return Make(std::move(s));
}

Tween Tween::Value(float from, float to, double duration, std::function<void(float)> apply,
                   const Object* owner) {
    auto s = NewState(TweenState::Kind::Value, nullptr, duration);
    // There is no target object for this kind, so the owner's life is what ties the tween to
    // something. Without an owner no life is recorded, and whatever `apply` captures must stay
    // valid while the tween can still run.
    if (owner) s->life = owner->Life();
    s->from1 = from;
    s->to1 = to;
    s->apply = std::move(apply);
    return Make(std::move(s));
}

int Tween::KillAll(const Object& target, bool complete) {
    return TweenRunner::Current().KillAll(target, complete);
}

float Tween::Evaluate(Ease ease, float t) {
    constexpr float kPi = 3.14159265358979f;
    constexpr float c1 = 1.70158f;     // the usual overshoot of the back curves
    constexpr float c2 = c1 * 1.525f;  // its in-out form
    // The ends are returned exactly, so rounding in the sine and power formulas cannot leave a
    // finished tween slightly off its goal.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The in-out curves join two halves at 0.5: this one gives 0.125 at 0.25, 0.5 at the
            // middle and 0.875 at 0.75.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack:
            // The back curves leave the range 0 to 1: at 0.5 this gives about -0.088 and OutBack
            // about 1.088, so whatever takes the result must cope with values outside the range.
            return (c1 + 1) * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (c1 + 1) * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
    return t;
}

Tween& Tween::SetEase(Ease ease) {
    // The lock holds the state for the length of the statement. Returning the handle even when the
    // state is gone keeps chained calls working.
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto s = state_.lock()) s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto s = state_.lock()) s->ignore_time_scale = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    // Replaces a callback set earlier; there is one per tween.
    if (auto s = state_.lock()) s->on_complete = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (auto s = state_.lock()) s->paused = true;
}

void Tween::Play() {
    if (auto s = state_.lock()) s->paused = false;
}

void Tween::Kill(bool complete) {
    auto s = state_.lock();
    // A tween that has ended is left alone, so a second Kill cannot complete it again. Without
    // `complete` the state is just marked as ended, and its callback is not called here.
    if (!s || s->ended) return;
    if (complete)
        TweenRunner::Current().Complete(*s);
    else
        s->ended = true;
}

bool Tween::IsActive() const {
    auto s = state_.lock();
    // A paused tween still counts as active; IsPlaying is the one that also looks at the pause.
    return s && !s->ended && s->TargetAlive();
}

bool Tween::IsPlaying() const {
    auto s = state_.lock();
    return s && !s->ended && !s->paused && s->TargetAlive();
}

double Tween::Elapsed() const {
    auto s = state_.lock();
    // The 0 for a vanished state looks the same as a tween that has not advanced yet; IsActive
    // tells them apart.
    return s ? s->elapsed : 0;
}

double Tween::Duration() const {
    auto s = state_.lock();
    return s ? s->duration : 0;
}

}  // namespace engine
