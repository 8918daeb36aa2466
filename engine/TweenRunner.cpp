/*
 * Runs the engine's tweens from one list of shared states. The constructor hooks Step into the
 * engine's input phase, and Step takes each state through delay, Start, Apply and Finish. Complete
 * and KillAll reach the same states from outside a frame step. Ending a tween just sets its ended
 * flag; the entry stays in the list until the sweep at the end of Step, so code called from a
 * tween can end others without disturbing the loop.
 */
#include "engine/TweenRunner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Runs once the delay is used up, so the tween leaves from where the target is at that moment. The
// casts rely on kind matching the real type of target. A Value tween keeps the from1 it already
// has.
void TweenState::Start() {
    started = true;
    switch (kind) {
        case Kind::Move:
            from3 = static_cast<GameObject*>(target)->transform().Position();
            break;
        case Kind::MoveLocal:
            from3 = static_cast<GameObject*>(target)->transform().LocalPosition();
            break;
        case Kind::Scale:
            from3 = static_cast<GameObject*>(target)->transform().LocalScale();
            break;
        case Kind::FadeGraphic:
            from1 = static_cast<Graphic*>(target)->Opacity();
            break;
        case Kind::FadeSprite:
            from1 = static_cast<SpriteRenderer*>(target)->color.a;
            break;
        case Kind::Value:
            break;
    }
}

void TweenState::Apply(float share) {
    float k = Tween::Evaluate(ease, share);
    // The end value exactly at the end, whatever rounding the curve has.
    Vec3 v3 = share >= 1 ? to3 : from3 + (to3 - from3) * k;
    float v1 = share >= 1 ? to1 : from1 + (to1 - from1) * k;
    switch (kind) {
        case Kind::Move:
            static_cast<GameObject*>(target)->transform().SetPosition(v3);
            break;
        case Kind::MoveLocal:
            static_cast<GameObject*>(target)->transform().SetLocalPosition(v3);
            break;
        case Kind::Scale:
            static_cast<GameObject*>(target)->transform().SetLocalScale(v3);
            break;
        case Kind::FadeGraphic:
            static_cast<Graphic*>(target)->SetOpacity(v1);
            break;
        case Kind::FadeSprite:
            // The back curves overshoot, so v1 can leave the 0 to 1 range on the way.
            static_cast<SpriteRenderer*>(target)->color.a = std::clamp(v1, 0.0f, 1.0f);
            break;
        case Kind::Value:
            if (apply) apply(v1);
            break;
    }
}

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    // The hook keeps a plain pointer to this runner, which must live as long as the engine calls
    // it.
    engine_.AddInputHook([this] { Step(); });
}

TweenRunner& TweenRunner::Current() {
    return Engine::Current().Subsystem<TweenRunner>();
}

// Sets ended before the callback, so a Complete or KillAll made inside it passes this tween over.
// Standard exceptions are logged here, which lets the remaining tweens of the frame run.
void TweenRunner::Finish(TweenState& tween) {
    tween.ended = true;
    if (!tween.on_complete) return;
    // Moved out first: the callback may start new tweens or drop the handle.
    auto fn = std::move(tween.on_complete);
    try {
        fn();
    } catch (const Error& e) {
        Log::Error(std::string("tween OnComplete: ") + e.what() + "\n" + e.StackTrace());
    } catch (const std::exception& e) {
        Log::Error(std::string("tween OnComplete: ") + e.what());
    }
}

// Also works on a paused or still delayed tween, skipping the rest of its delay. A dead target
// ends it without the callback.
void TweenRunner::Complete(TweenState& tween) {
    if (tween.ended || !tween.TargetAlive()) {
        tween.ended = true;
        return;
    }
    if (!tween.started) tween.Start();
    tween.elapsed = tween.duration;
    tween.Apply(1);
    Finish(tween);
}

int TweenRunner::KillAll(const Object& target, bool complete) {
    int count = 0;
    // Collected first because a callback run by Complete may add tweens and reallocate tweens_.
    // The liveness test matters as a new object can sit at a destroyed one's address.
    std::vector<std::shared_ptr<TweenState>> matching;
    for (auto& t : tweens_)
        if (!t->ended && t->target == &target && t->TargetAlive()) matching.push_back(t);
    for (auto& t : matching) {
        // An earlier callback in this loop may have ended it; it is then not counted.
        if (t->ended) continue;
        ++count;
        if (complete)
            Complete(*t);
        else
            t->ended = true;
    }
    return count;
}

void TweenRunner::Step() {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a callback can grow the vector and move its elements.
        std::shared_ptr<TweenState> t = tweens_[i];
        if (t->ended) continue;
        if (!t->TargetAlive()) {
            t->ended = true;
            continue;
        }
        // Tested before the delay, so a pause holds the delay too.
        if (t->paused) continue;
        double dt = t->ignore_time_scale ? engine_.UnscaledDeltaTime() : engine_.DeltaTime();
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 1e-9) continue;
            // With a delay of 0.02 and frames of 0.016, the second frame leaves the delay at
            // -0.012, and 0.012 goes into the tween.
            dt = std::max(0.0, -t->delay);  // what is left of this frame after the delay
            t->delay = 0;
        }
        if (!t->started) t->Start();
        t->elapsed += dt;
        // A duration of 0 is done at once, so the division below is not reached with it.
        bool done = t->elapsed + 1e-9 >= t->duration;
        float share = done ? 1.0f : static_cast<float>(t->elapsed / t->duration);
        try {
            t->Apply(share);
        } catch (const std::exception& e) {
            Log::Error(std::string("tween: ") + e.what());
            // A tween whose Apply throws ends without its OnComplete.
            t->ended = true;
            continue;
        }
        if (done) {
            t->elapsed = t->duration;
            Finish(*t);
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->ended; }),
                  tweens_.end());
}

}  // namespace engine
