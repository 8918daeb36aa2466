#pragma once
#include <string>

#include "engine/DrawList.h"

namespace engine {

class Engine;

// Drives the engine's frames and shows them: headless (fixed frames, nothing drawn) or in an
// SDL window.
class Presenter {
  public:
    virtual ~Presenter() = default;
    // Runs one frame; false when the presenter wants to stop (the window was closed).
    virtual bool Frame() = 0;
    // Game seconds run so far (the sum of unscaled frame deltas).
    virtual double Elapsed() const = 0;
};

// Frames of a fixed length, as fast as the machine allows. The device clock moves with the
// frames, so a day of play takes seconds and every run is repeatable.
class HeadlessPresenter : public Presenter {
  public:
    explicit HeadlessPresenter(Engine& engine, double frame_seconds = 1.0 / 60.0);
    bool Frame() override;
    double Elapsed() const override { return elapsed_; }
    double FrameSeconds() const { return frame_seconds_; }

    // Keeps the draw list of every frame (world sprites, then UI) for tests to read; off by
    // default, so that long headless runs do not pay for it.
    void SetRecordDrawList(bool record) { record_draw_list_ = record; }
    const DrawList& LastDrawList() const { return last_draw_list_; }

    void StepFrames(int count);
    // Steps whole frames until at least `seconds` more have run.
    void StepSeconds(double seconds);

  private:
    Engine& engine_;
    double frame_seconds_;
    double elapsed_ = 0;
    bool record_draw_list_ = false;
    DrawList last_draw_list_;
};

}  // namespace engine
