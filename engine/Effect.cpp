/*
 * Keeps the clock of a playable effect and its place with the renderer: enabling registers it,
 * disabling stops and removes it. Play restarts the clock, and Update advances it until the
 * duration ends a non-looping run.
 */
#include "engine/Effect.h"

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Effect::Effect() : serial_(NextSerial()) {}

Effect::~Effect() {
    if (renderer_) renderer_->Remove(*this);
}

void Effect::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void Effect::Stop() {
    playing_ = false;
}

void Effect::OnEnable() {
    if (!renderer_) Renderer::Current().Add(*this);
    if (play_on_awake) Play();
}

void Effect::OnDisable() {
    playing_ = false;
    if (renderer_) renderer_->Remove(*this);
}

void Effect::Update() {
    if (!playing_) return;
    Engine& engine = Engine::Current();
    elapsed_ += update_mode == UpdateMode::UnscaledTime ? engine.UnscaledDeltaTime() : engine.DeltaTime();
    // The slack lets ten steps of 0.1 s, which sum to just below 1, end a 1 s run.
    if (!loop && elapsed_ + 1e-9 >= duration) playing_ = false;
}

}  // namespace engine
