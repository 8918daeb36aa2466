/*
 * Runs the engine inside one SDL window: each frame turns waiting SDL events into Input calls,
 * waits out a frame-rate limit, steps the engine by a fixed or measured delta, and draws. Drawing
 * goes first to a texture of fixed size, which is then scaled into the window between black bars;
 * mouse and finger positions travel the opposite way through ToScreen. The constructor builds SDL
 * objects so that each finds what it depends on, and the destructor takes them down in the
 * opposite direction. While alive, the presenter may also lend the engine its text measuring and
 * an audio backend.
 */
#include "engine/sdl/SdlPresenter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Assets.h"
#include "engine/AudioBackend.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr int kVirtualW = static_cast<int>(DrawList::kVirtualWidth);
constexpr int kVirtualH = static_cast<int>(DrawList::kVirtualHeight);

// The three range checks rely on SDL's codes and Key's values both running without gaps: SDLK_c is
// 2 past SDLK_a, so it gives Key::A + 2. Left and right modifiers share one Key, as do the two
// Enter keys. A code with no match gives Key::None, which PollEvents drops.
Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            return Key::None;
    }
}

}  // namespace

struct SdlPresenter::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;  // the virtual screen
    std::unique_ptr<SdlText> text;
    std::unique_ptr<SdlDrawer> drawer;
    // The backend that ours replaced, kept to be put back by the destructor. audio_installed, not
    // this pointer, decides whether that happens.
    std::unique_ptr<AudioBackend> previous_audio;
    bool audio_installed = false;
    bool sdl_started = false, ttf_started = false, img_started = false;
    // The counter value at the start of the latest step; WaitForFrameRate and Frame both measure
    // from it.
    Uint64 last_counter = 0;
    // Set by the first Render; until then the target's pixels are undefined and SaveScreenshot
    // refuses.
    bool drawn = false;
    bool vsync = false;  // the renderer waits for the display now
    // Keeps the warning in ApplyFrameSettings from being logged again on every frame.
    bool vsync_refused = false;
    // Touch fingers by SDL id, as pointer ids (the first finger down is 0).
    std::map<SDL_FingerID, int> fingers;
    // Also the record of which pointer ids are taken, so entries must come and go together with
    // those in `fingers`.
    std::map<int, Vec2> finger_positions;  // by pointer id, screen points

    // The virtual screen's place in the window's drawable area.
    SDL_Rect Letterbox() const {
        int w = 1, h = 1;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // The smaller ratio wins, so the whole virtual screen fits. With an output of the same
        // height but twice the width, the ratios are 2 and 1: the scale is 1 and a bar of half
        // kVirtualW stays on each side.
        double scale = std::min(static_cast<double>(w) / kVirtualW, static_cast<double>(h) / kVirtualH);
        // At least one pixel each way, because ToScreen divides by the box's width and height.
        int lw = std::max(1, static_cast<int>(kVirtualW * scale)),
            lh = std::max(1, static_cast<int>(kVirtualH * scale));
        return {(w - lw) / 2, (h - lh) / 2, lw, lh};
    }

    // A window point (in window coordinates) as a screen point (the UI's: y up).
    Vec2 ToScreen(float wx, float wy) const {
        // Window coordinates and output pixels differ on high-density displays: with a window 800
        // wide and an output of 1600, x = 100 becomes pixel 200. The box is in output pixels, so
        // this conversion has to come first.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        float ox = wx * ow / std::max(1, ww), oy = wy * oh / std::max(1, wh);
        SDL_Rect box = Letterbox();
        float vx = (ox - box.x) * kVirtualW / box.w, vy = (oy - box.y) * kVirtualH / box.h;
        Vec2 screen = Screen::Size();
        // The flip turns the box's top edge (vy = 0) into screen.y and its bottom edge into 0.
        // Nothing is clamped: a point on the bars gives a value below 0 or beyond the screen's
        // size.
        return {vx * screen.x / kVirtualW, (kVirtualH - vy) * screen.y / kVirtualH};
    }
};

SdlPresenter::SdlPresenter(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), state_(std::make_unique<State>()) {
    // SDL reads the video driver hint while its video part starts, so these hints must be set
    // before SDL_Init.
    if (options_.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Pure software: no GL driver is loaded just to show a window nobody sees.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string why = std::string("SDL could not start: ") + SDL_GetError();
        throw Error(why);
    }
    state_->sdl_started = true;
    if (TTF_Init() != 0) {
        // The message is copied before the clean-up, since further SDL calls may replace it. The
        // failure branches below do the same.
        std::string why = std::string("SDL_ttf could not start: ") + TTF_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Error(why);
    }
    state_->ttf_started = true;
    IMG_Init(IMG_INIT_PNG);
    state_->img_started = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.offscreen) flags |= SDL_WINDOW_HIDDEN;
    state_->window =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options_.window_width), std::max(1, options_.window_height), flags);
    if (!state_->window) {
        std::string why = std::string("the window could not be opened: ") + SDL_GetError();
        IMG_Quit();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Error(why);
    }
    // The accelerated renderer must support target textures, because the virtual screen is one.
    // Offscreen runs skip this attempt, and both they and a failed attempt end up with the
    // software renderer below.
    if (!options_.offscreen) {
        const Uint32 sync = engine_.VSync() ? SDL_RENDERER_PRESENTVSYNC : 0;
        state_->renderer = SDL_CreateRenderer(state_->window, -1,
                                              SDL_RENDERER_ACCELERATED | sync | SDL_RENDERER_TARGETTEXTURE);
        // Stays false when the software fallback is used, so ApplyFrameSettings then asks for
        // vertical sync on that renderer if the engine wants it.
        state_->vsync = state_->renderer && sync != 0;
    }
    if (!state_->renderer) state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_SOFTWARE);
    if (state_->renderer) {
        // SDL takes the scale quality when a texture is created, so the hint has to precede the
        // target; otherwise scaling to the window would not be smoothed by it.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        state_->target = SDL_CreateTexture(state_->renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_TARGET, kVirtualW, kVirtualH);
    }
    if (!state_->renderer || !state_->target) {
        std::string why = std::string("the window cannot be drawn: ") + SDL_GetError();
        if (state_->renderer) SDL_DestroyRenderer(state_->renderer);
        SDL_DestroyWindow(state_->window);
        IMG_Quit();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Error(why);
    }
    // The text object comes first because the drawer is built on a reference to it.
    state_->text = std::make_unique<SdlText>(
        state_->renderer, options_.font.empty() ? kDefaultFont : options_.font, kDefaultFont);
    state_->drawer = std::make_unique<SdlDrawer>(state_->renderer, *state_->text);
    // The measurer is shared beyond this object, so it is set only when this engine is the current
    // one. The lambda holds a plain pointer to the text object, and the destructor must clear it
    // before that object goes.
    if (state_->text->Ok() && Engine::CurrentOrNull() == &engine_) {
        SdlText* text = state_->text.get();
        TextMetrics::SetMeasurer(
            [text](std::string_view plain, int size) { return text->Measure(plain, size); });
    }

    if (options_.sound && !options_.offscreen) {
        // When no audio device opens, the backend already installed simply stays and the window
        // runs on.
        if (auto audio = SdlAudioBackend::Open()) {
            state_->previous_audio = AudioBackend::Install(std::move(audio));
            state_->audio_installed = true;
        }
    }
    // SDL_TEXTINPUT events arrive only while text input is switched on.
    SDL_StartTextInput();
    // The clock starts here so that the time spent on setup is not counted in the first frame's
    // delta.
    state_->last_counter = SDL_GetPerformanceCounter();
    Log::Info(std::string("window presenter started (") + SDL_GetCurrentVideoDriver() + "); texts in " +
              (state_->text->Ok() ? state_->text->FontFile() : std::string("no font")));
}

SdlPresenter::~SdlPresenter() {
    if (!state_) return;
    // First the measurer, whose lambda points at the text object; then the drawer, which refers to
    // the text; then the SDL objects, with textures and renderer before the window. Another
    // current engine's measurer is left alone.
    if (Engine::CurrentOrNull() == &engine_) TextMetrics::SetMeasurer({});
    if (state_->audio_installed) AudioBackend::Install(std::move(state_->previous_audio));
    state_->drawer.reset();
    state_->text.reset();
    if (state_->target) SDL_DestroyTexture(state_->target);
    if (state_->renderer) SDL_DestroyRenderer(state_->renderer);
    if (state_->window) SDL_DestroyWindow(state_->window);
    IMG_Quit();
    TTF_Quit();
    // Only what this presenter started: SDL itself stays loaded with the libraries it opened
    // (a later presenter, a test, starts them again), so their memory is not orphaned.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

const std::string& SdlPresenter::FontFile() const {
    return state_->text->FontFile();
}

// Input is reset before anyone else hears of the event, because releases made while the window is
// away may not reach it. The components are told next, and the on_window_event callback last.
void SdlPresenter::Report(WindowEvent event) {
    if (event == WindowEvent::FocusLost || event == WindowEvent::Minimized)
        engine_.Subsystem<Input>().FeedReset();
    // Components hear of it as the application's focus and pause.
    switch (event) {
        case WindowEvent::FocusLost:
        case WindowEvent::FocusGained:
            engine_.SendApplicationFocus(event == WindowEvent::FocusGained);
            break;
        case WindowEvent::Minimized:
        case WindowEvent::Restored:
            engine_.SendApplicationPause(event == WindowEvent::Minimized);
            break;
    }
    if (on_window_event) on_window_event(event);
}

// Compares the wanted setting with the one in force, so SDL is called only on a difference. After
// a refusal s.vsync keeps its old value, and the switch is tried again on the next frame, without
// a second warning.
void SdlPresenter::ApplyFrameSettings() {
    State& s = *state_;
    const bool vsync = engine_.VSync() && !options_.offscreen;
    if (vsync != s.vsync) {
        // SDL 2.0.18 and later switch vertical sync on a live renderer.
        if (SDL_RenderSetVSync(s.renderer, vsync ? 1 : 0) == 0)
            s.vsync = vsync;
        else if (!s.vsync_refused) {
            Log::Warning(std::string("the window cannot switch vertical sync: ") + SDL_GetError());
            s.vsync_refused = true;
        }
    }
}

void SdlPresenter::WaitForFrameRate() {
    // With a target frame rate and no vertical sync, a frame that finished early waits for the
    // rest of its share of the second.
    const int fps = engine_.TargetFrameRate();
    // A display that is waited for already sets the pace, and a fixed step does not depend on real
    // time.
    if (fps <= 0 || state_->vsync || options_.fixed_step > 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double used = static_cast<double>(SDL_GetPerformanceCounter() - state_->last_counter) / frequency;
    // At 50 frames per second the share is 20 ms; if 12.5 ms are used, 7.5 ms are left and
    // SDL_Delay gets 7. Less than a millisecond left is not waited for.
    const double left = 1.0 / fps - used;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// Empties the queue even after SDL_QUIT, then returns false if one was seen.
bool SdlPresenter::PollEvents() {
    Input& input = engine_.Subsystem<Input>();
    State& s = *state_;
    bool keep_running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                keep_running = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Report(WindowEvent::FocusLost);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Report(WindowEvent::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Report(WindowEvent::Minimized);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Report(WindowEvent::Restored);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL can also report touches as mouse events. They are dropped here, and for
                // motion and wheel below, since the finger events already cover them. The mouse is
                // pointer 0, the same id as the first finger.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    input.FeedPointerDown(0, s.ToScreen(static_cast<float>(event.button.x),
                                                        static_cast<float>(event.button.y)));
                else
                    input.FeedPointerUp(0, s.ToScreen(static_cast<float>(event.button.x),
                                                      static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.FeedPointerMove(
                    0, s.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                // Falls back to whole steps when no fine value is given. A purely sideways scroll
                // leaves 0 and is ignored.
                float steps =
                    event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                if (steps == 0) break;
                input.FeedWheel(steps);
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                // The wheel doubles as a pinch about the mouse position: two steps up give a
                // factor of 1.21, one step down about 0.91.
                if (on_pinch)
                    on_pinch(std::pow(1.1f, steps),
                             s.ToScreen(static_cast<float>(mx), static_cast<float>(my)));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, while ToScreen expects
                // window coordinates.
                int ww = 1, wh = 1;
                SDL_GetWindowSize(s.window, &ww, &wh);
                Vec2 at = s.ToScreen(event.tfinger.x * ww, event.tfinger.y * wh);
                if (event.type == SDL_FINGERDOWN) {
                    // Takes the lowest free id: with fingers 0 and 1 down, lifting 0 lets the next
                    // finger be 0 again while 1 keeps its id.
                    int id = 0;
                    while (s.finger_positions.count(id))
                        ++id;
                    s.fingers[event.tfinger.fingerId] = id;
                    s.finger_positions[id] = at;
                    input.FeedPointerDown(id, at);
                    break;
                }
                auto found = s.fingers.find(event.tfinger.fingerId);
                // A motion or release of a finger whose press was not recorded has no pointer id
                // and is skipped.
                if (found == s.fingers.end()) break;
                int id = found->second;
                if (event.type == SDL_FINGERUP) {
                    input.FeedPointerUp(id, at);
                    s.finger_positions.erase(id);
                    s.fingers.erase(found);
                    break;
                }
                // Two fingers: the change of their distance is a pinch.
                if (s.finger_positions.size() == 2 && on_pinch) {
                    // With exactly two entries, the map's first and last are the two fingers; this
                    // picks the one that did not move.
                    Vec2 other = s.finger_positions.begin()->first == id ? s.finger_positions.rbegin()->second
                                                                         : s.finger_positions.begin()->second;
                    // Needs the moving finger's old position, so it must run before the store
                    // below. A distance going from 100 to 110 gives a factor of 1.1 about the
                    // midpoint; distances of 1 or less are left out to avoid a near-zero divisor
                    // and wild factors.
                    float before = Vec2::Distance(s.finger_positions[id], other),
                          after = Vec2::Distance(at, other);
                    if (before > 1 && after > 1) on_pinch(after / before, (at + other) * 0.5f);
                }
                s.finger_positions[id] = at;
                input.FeedPointerMove(id, at);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Only real presses and releases count as keys; characters repeated by a held key
                // still arrive as SDL_TEXTINPUT.
                if (event.key.repeat) break;
                Key key = KeyOf(event.key.keysym.sym);
                if (key == Key::None) break;
                if (event.type == SDL_KEYDOWN)
                    input.FeedKeyDown(key);
                else
                    input.FeedKeyUp(key);
                break;
            }
            case SDL_TEXTINPUT:
                input.FeedText(event.text.text);
                break;
            default:
                break;
        }
    }
    return keep_running;
}

// Events come before the step so that it sees the newest input, and the wait comes before the
// clock is read so that the delta includes it. On quit, neither a step nor a drawing follows.
bool SdlPresenter::Frame() {
    if (!PollEvents()) return false;
    WaitForFrameRate();
    double delta = options_.fixed_step;
    Uint64 now = SDL_GetPerformanceCounter();
    // Without a fixed step the measured time is used, held to kMaxDelta so that a long stall does
    // not become one huge step.
    if (delta <= 0)
        delta = std::clamp(static_cast<double>(now - state_->last_counter) /
                               static_cast<double>(SDL_GetPerformanceFrequency()),
                           0.0, kMaxDelta);
    state_->last_counter = now;
    engine_.Step(delta);
    elapsed_ += delta;
    Render();
    ApplyFrameSettings();
    return true;
}

void SdlPresenter::Render() {
    State& s = *state_;
    Renderer& renderer = engine_.Subsystem<Renderer>();
    renderer.Collect(list_);

    SDL_SetRenderTarget(s.renderer, s.target);
    Color bg{0.09f, 0.11f, 0.14f, 1};
    if (const Camera* camera = renderer.MainCamera()) bg = camera->background;
    // Clamps before scaling, so 1.7 gives 255 instead of overflowing a byte; 0.5 gives 127.5,
    // rounded to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(s.renderer);
    s.drawer->Draw(list_, engine_.Subsystem<Assets>());

    // Back to the window itself. It is cleared to black on each frame because its old contents are
    // not kept reliably after presenting, and what the box leaves uncovered forms the bars.
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_Rect box = s.Letterbox();
    SDL_RenderCopy(s.renderer, s.target, nullptr, &box);
    SDL_RenderPresent(s.renderer);
    s.drawn = true;
}

// Saves the virtual screen, not the window, so the picture has the same size whatever the window's
// and no bars. On failure it returns false and, if `why` is given, fills in the reason.
bool SdlPresenter::SaveScreenshot(const std::filesystem::path& file, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = "screenshot " + file.string() + ": " + reason;
        return false;
    };
    State& s = *state_;
    if (!s.drawn) return fail("no frame has been drawn yet");
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kVirtualW, kVirtualH, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) return fail(SDL_GetError());
    // SDL reads pixels from the current target, so the virtual screen is selected for the read and
    // the window restored before any return.
    SDL_SetRenderTarget(s.renderer, s.target);
    int read = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(s.renderer, nullptr);
    if (read != 0) {
        std::string reason = SDL_GetError();
        SDL_FreeSurface(shot);
        return fail(reason);
    }
    std::error_code ec;
    // A folder that cannot be created does not throw; the save below then fails and supplies the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int saved = IMG_SavePNG(shot, file.string().c_str());
    std::string reason = saved != 0 ? std::string(IMG_GetError()) : std::string();
    SDL_FreeSurface(shot);
    if (saved != 0) return fail(reason);
    return true;
}

}  // namespace engine
