#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Graphic::SetOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
    fading_ = false;
}

void Graphic::CrossFadeAlpha(float target, double duration, bool ignore_time_scale) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (duration <= 0) {
        SetOpacity(target);
        return;
    }
    fading_ = true;
    fade_real_time_ = ignore_time_scale;
    fade_from_ = opacity_;
    fade_to_ = target;
    fade_duration_ = duration;
    fade_elapsed_ = 0;
}

void Graphic::Update() {
    if (!fading_) return;
    Engine& e = Engine::Current();
    fade_elapsed_ += fade_real_time_ ? e.UnscaledDeltaTime() : e.DeltaTime();
    double t = std::min(1.0, fade_elapsed_ / fade_duration_);
    opacity_ = fade_from_ + static_cast<float>((fade_to_ - fade_from_) * t);
    if (t >= 1.0) {
        opacity_ = fade_to_;
        fading_ = false;
    }
}

}  // namespace engine
