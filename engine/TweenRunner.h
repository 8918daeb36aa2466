#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {

class Engine;

// One running tween.
struct TweenState {
    enum class Kind { Move, MoveLocal, Scale, FadeGraphic, FadeSprite, Value };
    Kind kind = Kind::Value;
    Object* target = nullptr;  // not owned; valid while `life` says so
    std::shared_ptr<Liveness> life;
    Vec3 from3, to3;
    float from1 = 0, to1 = 0;
    std::function<void(float)> apply;
    std::function<void()> on_complete;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool ignore_time_scale = false;
    bool started = false;
    bool paused = false;
    bool ended = false;

    bool TargetAlive() const { return !life || life->alive; }
    void Start();
    void Apply(float share);
};

// Advances the tweens of one engine at the start of each frame. Tweens made while it runs (by an
// OnComplete) start at the next frame.
class TweenRunner {
  public:
    explicit TweenRunner(Engine& engine);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Current();

    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    // Ends a tween at its end value and calls its OnComplete.
    void Complete(TweenState& tween);
    int KillAll(const Object& target, bool complete);
    void Step();
    int Count() const { return static_cast<int>(tweens_.size()); }

  private:
    void Finish(TweenState& tween);
    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
