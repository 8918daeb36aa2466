/*
 * Each headless frame advances the device clock by the fixed frame length before stepping the
 * engine, and a frame's draw list is collected only after that step.
 */
#include "engine/Presenter.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace engine {

HeadlessPresenter::HeadlessPresenter(Engine& engine, double frame_seconds)
    : engine_(engine), frame_seconds_(frame_seconds > 0 ? frame_seconds : 1.0 / 60.0) {}

bool HeadlessPresenter::Frame() {
    Clock::Advance(frame_seconds_);
    engine_.Step(frame_seconds_);
    elapsed_ += frame_seconds_;
    if (record_draw_list_) engine_.Subsystem<Renderer>().Collect(last_draw_list_);
    return true;
}

void HeadlessPresenter::StepFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void HeadlessPresenter::StepSeconds(double seconds) {
    // Subtracting 1e-9 absorbs rounding: a quotient a hair above 6 gives 6 frames, not 7.
    int frames = static_cast<int>(std::ceil(seconds / frame_seconds_ - 1e-9));
    StepFrames(frames);
}

}  // namespace engine
