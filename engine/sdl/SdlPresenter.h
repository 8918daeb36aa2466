#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Presenter.h"

namespace engine {

// Shows the engine in an SDL2 window and steps it by the real clock (the delta clamped, so that
// a stall does not jump the game), or by a fixed step.
//
// Each frame: the window's events go to engine::Input (pointer 0 is the left mouse button or the
// first finger, other fingers follow; keys; text; the wheel), the engine steps, and the frame's
// draw list (engine::Renderer) is drawn onto the 1080 x 1920 virtual screen, which the window
// shows scaled to fit, with bars where the shapes differ. Pinches (two fingers, or the wheel)
// and focus and minimise changes are reported through the callbacks below; focus changes also
// reach components as the application's focus, minimising and restoring as its pause
// (Engine::SendApplicationFocus / SendApplicationPause).
//
// The engine's VSync setting (Application::SetVSync) is applied to the renderer after each frame;
// with vertical sync off and a target frame rate (Application::SetTargetFrameRate), a frame that
// finished early waits for the rest of its 1 / rate seconds. A fixed step runs unthrottled.
//
// With `offscreen`, SDL's offscreen video driver is used: no display is needed and no sound
// plays, and SaveScreenshot writes the last frame as a PNG.
class SdlPresenter : public Presenter {
  public:
    struct Options {
        int window_width = 540;
        int window_height = 960;
        std::string title = "Snoutfield";
        std::string font;  // font file; the system's CJK font when empty or unusable
        bool offscreen = false;
        double fixed_step = 0;  // seconds per frame; 0 follows the real clock
        bool sound = true;
    };
    enum class WindowEvent { FocusLost, FocusGained, Minimized, Restored };

    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr double kMaxDelta = 0.1;

    // Throws engine::Error when SDL, the window or its renderer cannot start. The engine must be
    // the current one.
    SdlPresenter(Engine& engine, Options options);
    ~SdlPresenter() override;

    bool Frame() override;
    double Elapsed() const override { return elapsed_; }

    // The window lost or regained focus, or was minimised or restored (the game pauses on them).
    std::function<void(WindowEvent)> on_window_event;
    // A pinch: the scale this event (above 1 spreads, zooms in) and its centre as a screen point.
    std::function<void(float scale, Vec2 centre)> on_pinch;

    // Writes the last frame (the whole virtual screen, 1080 x 1920) as a PNG; false with the
    // reason in `why` when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* why = nullptr);
    const DrawList& LastDrawList() const { return list_; }
    // The font file texts are drawn with; empty when none could be opened.
    const std::string& FontFile() const;

  private:
    struct State;
    bool PollEvents();
    void Render();
    void Report(WindowEvent event);
    // The engine's vertical sync setting onto the renderer, and the wait for its target rate.
    void ApplyFrameSettings();
    void WaitForFrameRate();

    Engine& engine_;
    Options options_;
    std::unique_ptr<State> state_;
    DrawList list_;
    double elapsed_ = 0;
};

}  // namespace engine
