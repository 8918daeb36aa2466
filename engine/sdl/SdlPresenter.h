#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Presenter.h"

namespace engine {

// Shows the engine in an SDL2 window scaled from the 1080 x 1920 virtual screen and steps it by
// the real clock (the delta clamped so a stall does not jump the game).
class SdlPresenter : public Presenter {
  public:
    struct Options {
        int window_width = 540;
        int window_height = 960;
        std::string title = "Snoutfield";
        std::string font;
    };

    // Throws engine::Error when SDL cannot start.
    SdlPresenter(Engine& engine, Options options);
    ~SdlPresenter() override;

    bool Frame() override;
    double Elapsed() const override { return elapsed_; }

    static constexpr double kMaxDelta = 0.1;

  private:
    struct State;
    Engine& engine_;
    std::unique_ptr<State> state_;
    double elapsed_ = 0;
};

}  // namespace engine
