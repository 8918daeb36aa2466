#pragma once
#include <functional>
#include <memory>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Object;
class SpriteRenderer;
struct TweenState;

// Easing curves: the share of the way done at a share of the time (0 to 1; the "back" curves
// overshoot).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// A change of a value over a duration: an object's world or local position, its local scale, a
// UI graphic's or a sprite's opacity, or any number. A tween starts at the next frame from the
// value it finds then, reaches its end value exactly at its duration (after its delay) and then
// calls OnComplete and ends. Tweens advance at the start of each frame, on game time unless
// they ignore the time scale. A tween whose target is destroyed ends silently.
//
//   Tween::MoveLocal(*page, slot, 0.3).SetEase(Ease::OutBack).OnComplete([&] { Reparent(); });
//
// A Tween is a handle; copies refer to the same tween, and a handle of an ended tween does
// nothing.
class Tween {
  public:
    Tween() = default;

    static Tween Move(GameObject& target, Vec3 to, double duration);
    static Tween MoveLocal(GameObject& target, Vec3 to, double duration);
    static Tween Scale(GameObject& target, Vec3 to, double duration);
    static Tween Fade(Graphic& target, float to, double duration);
    static Tween Fade(SpriteRenderer& target, float to, double duration);
    // Calls `apply` with a number going from `from` to `to`; with an owner, the tween ends when
    // the owner is destroyed.
    static Tween Value(float from, float to, double duration, std::function<void(float)> apply,
                       const Object* owner = nullptr);
    // Ends every tween of the target (an object, a graphic or a sprite), at their end values and
    // with their OnComplete when `complete`; returns how many.
    static int KillAll(const Object& target, bool complete = false);
    // The share of the way at share `t` of the time.
    static float Evaluate(Ease ease, float t);

    // Settings; each returns the handle for chaining. The default ease is OutQuad.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnComplete(std::function<void()> fn);

    void Pause();
    void Play();
    // Ends the tween where it is, or at its end value with its OnComplete when `complete`.
    void Kill(bool complete = false);

    // Not yet ended (completed or killed).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    double Elapsed() const;
    double Duration() const;

  private:
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}
    static Tween Make(std::shared_ptr<TweenState> state);
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
