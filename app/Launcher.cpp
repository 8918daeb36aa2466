/*
 * Turns the command line into options and runs the game from start-up checks to exit code. Launch
 * goes through settings, content check, data folder, lock, log, saved game, random seed, component
 * registration, engine and presenter in that order, since later steps use what earlier ones set
 * up. It then loads the "logo" scene and steps frames until the window closes or the asked time is
 * reached. Between frames, small helpers act on the running game: HeadlessPlayer presses buttons,
 * WindowPauses pauses and resumes, and MapSwitch changes the map once.
 */
#include "app/Launcher.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameworkComponents.h"
#include "app/Test.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Random.h"
#include "engine/SceneLoader.h"
#include "engine/sdl/SdlContactSheet.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/Button.h"
#include "framework/GameSettings.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "framework/SpriteCatalog.h"
#include "services/StartUI.h"
#include "ui/PlotUI.h"
#include "world/GameScenesManager.h"

namespace app {

namespace {

// The whole text has to be a number: std::stod stops at the first character it cannot use, so for
// "12s" used is 2 while the size is 3, and the text is refused. Text without a number, or out of
// range, makes stod throw. Negative values and NaN fail the last comparison. The value in out
// counts only when the result is true.
bool ParseSeconds(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Makes the data folder and proves it can be written; the reason when it cannot.
std::string PrepareDataFolder(const std::filesystem::path& folder) {
    // A folder that already exists is no error here; ec is set only when the folder cannot be
    // made.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "data folder " + folder.string() + " cannot be made: " + ec.message();
    std::filesystem::path probe = folder / ".write-test";
    {
        // The inner block closes the probe file before it is removed below.
        std::ofstream out(probe);
        if (!out || !(out << "ok")) return "data folder " + folder.string() + " cannot be written";
    }
    // The result of the removal is not looked at: a probe left behind does not stop the start.
    std::filesystem::remove(probe, ec);
    return {};
}

// Picks the content folder in this order: the asset_root setting, an "assets" folder beside the
// executable, then "assets" under the current directory. The first and the last are returned
// without a check that they exist; Launch looks for the scene files in whichever comes back.
std::filesystem::path FindAssets(const LaunchOptions& options) {
    auto& settings = GameSettings::Current();
    if (settings.Has("asset_root")) return settings.GetString("asset_root");
    std::filesystem::path beside = options.executable_dir / "assets";
    if (std::filesystem::exists(beside)) return beside;
    return std::filesystem::current_path() / "assets";
}

// The headless run has nobody at the screen: it logs in on the start window with the device id
// and skips the opening plots, as a player pressing those buttons would.
class HeadlessPlayer {
  public:
    // Called after every frame. Both loops remember the window they last handled, so one that
    // stays open for many frames gets a single press and not one per frame.
    void AfterFrame() {
        KoroGame::KoroFrameManager* frames = KoroGame::KoroFrameManager::GetShared();
        if (!frames) return;
        for (KoroGame::KoroFrame* frame : frames->GetFrames(FrameData::FrameEnum::UI_Start)) {
            auto* start = dynamic_cast<StartUI*>(frame);
            if (frame == pressedLogin_.Get()) continue;
            // Remembered before the button is examined, so a window without a usable login button
            // is judged once and then left alone.
            pressedLogin_ = engine::Ref<KoroGame::KoroFrame>(frame);
            if (!start || !start->overSeasButton ||
                !start->overSeasButton->gameObject().ActiveInHierarchy()) {
                if (!reportedNoLogin_) {
                    reportedNoLogin_ = true;
                    engine::Log::Warning(
                        "headless: this start window has no device-id login; the run waits there");
                }
                continue;
            }
            engine::Log::Info("headless: logging in with the device id");
            start->overSeasButton->Press();
        }
        for (KoroGame::KoroFrame* frame : frames->GetFrames(FrameData::FrameEnum::UI_Plot)) {
            auto* plot = dynamic_cast<PlotUI*>(frame);
            if (!plot || frame == pressedPlot_.Get()) continue;
            // Like the login window, a plot window is judged the first time it is seen, whether or
            // not its button then gets pressed.
            pressedPlot_ = engine::Ref<KoroGame::KoroFrame>(frame);
            if (plot->jumpButton && !plot->haveGO) {
                engine::Log::Info("headless: skipping the plots");
                plot->jumpButton->Press();
            }
        }
    }

  private:
    bool reportedNoLogin_ = false;
    engine::Ref<KoroGame::KoroFrame> pressedLogin_;
    engine::Ref<KoroGame::KoroFrame> pressedPlot_;
};

// The switch notice of each --map name.
constexpr std::pair<const char*, NoticeEnum> kMapNotices[] = {
    {"home", NoticeEnum::NOTICEHOME},           {"farm", NoticeEnum::NOTICEPLANTING},
    {"fish", NoticeEnum::NOTICEFISH},           {"adventure", NoticeEnum::NOTICEADVENTURE},
    {"trade", NoticeEnum::NOTICETRADE},         {"mining", NoticeEnum::NOTICEMINING},
    {"lumbering", NoticeEnum::NOTICELUMBERING}, {"zoo", NoticeEnum::NOTICEZOO},
};

// --map: once the maps stand and the home map is entered, the switch to the asked map, sent as
// the tab bar would send it.
class MapSwitch {
  public:
    explicit MapSwitch(std::optional<std::string> map) : map_(std::move(map)) {}
    void AfterFrame() {
        if (!map_ || done_) return;
        GameScenesManager* maps = GameScenesManager::instance.Get();
        // Tried again after each frame until all three conditions hold, since the maps appear only
        // some time after the login.
        if (!maps || !maps->IsBuilt() || maps->sceneNow == GameScenesManager::Scene::none) return;
        // Set before the broadcast, so the switch is sent once per run and the player can change
        // maps freely afterwards.
        done_ = true;
        // ParseArguments has checked the name against this same table, so exactly one entry
        // matches.
        for (const auto& [name, notice] : kMapNotices)
            if (*map_ == name) {
                engine::Log::Info("--map: switching to the " + *map_ + " map");
                KoroFramework::NoticeTool::Broadcast(notice);
            }
    }

  private:
    std::optional<std::string> map_;
    bool done_ = false;
};

// The window's focus and minimise reports pause and resume the game. They are applied after
// the frame they arrived in, and dropped when that frame closed the window, so that closing
// saves nothing extra.
class WindowPauses {
  public:
    // Reduces an event to one flag: true for a lost focus or a minimised window, false for the
    // other events. It only queues; AfterFrame acts on the queue.
    void Report(engine::SdlPresenter::WindowEvent event) {
        using E = engine::SdlPresenter::WindowEvent;
        pending_.push_back(event == E::FocusLost || event == E::Minimized);
    }
    void AfterFrame(engine::Engine& engine) {
        std::vector<bool> events;
        // The queue is emptied before the reports are worked through, so one that arrives
        // meanwhile waits for the next frame instead of changing the vector being looped over.
        events.swap(pending_);
        for (bool away : events) {
            // Several events can tell of the same change. FocusLost followed by Minimized queues
            // true, true: the first pauses the game, the second finds paused_ already true and is
            // skipped.
            if (away == paused_) continue;
            engine::GameObject* controller = engine.Find("Test");
            Test* test = controller ? controller->GetComponent<Test>() : nullptr;
            // Without a Test component the report is dropped and paused_ keeps its value, so
            // paused_ records what the game was really told and not what the window last reported.
            if (!test) continue;
            paused_ = away;
            if (away)
                test->PauseGame();
            else
                test->ContinueGame();
        }
    }

  private:
    std::vector<bool> pending_;
    bool paused_ = false;
};

// The contact sheet of every sprite the content names; nothing is started or saved.
int WriteGallery(const std::filesystem::path& assets_root, const std::string& font,
                 const std::filesystem::path& out) {
    // This engine exists only to provide the Assets subsystem; no component is registered and no
    // scene is loaded.
    engine::Engine engine;
    engine.SetAssetRoot(assets_root);
    engine::Assets& assets = engine.Subsystem<engine::Assets>();
    std::vector<std::string> sprites;
    for (const SpriteCatalog::Entry& entry : SpriteCatalog::Collect(assets)) {
        sprites.push_back(entry.path);
        // A sprite without a picture is named on stdout but stays in the list, so it still counts
        // in the total printed at the end.
        if (!assets.SpriteFile(entry.path))
            std::printf("no picture: %s (named by %s)\n", entry.path.c_str(), entry.source.c_str());
    }
    int missing = 0;
    std::string why;
    if (!engine::SdlContactSheet::Write(sprites, assets, font, out, &missing, &why)) {
        std::fprintf(stderr, "snoutfield: %s\n", why.c_str());
        return 1;
    }
    std::printf("contact sheet %s: %zu sprites, %d without a picture\n", out.string().c_str(), sprites.size(),
                missing);
    return 0;
}

}  // namespace

// Reads the arguments from left to right; when an option is repeated, the last value wins. On the
// first problem it fills error and returns false, and options may by then hold the values read so
// far.
bool ParseArguments(int argc, char** argv, LaunchOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the current option and moves i past it, so the loop does not
        // read the value as an option of its own. With nothing left it fills error and returns
        // null, and the callers then only have to return false.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            const char* v = value("a number of seconds");
            double s = 0;
            if (!v) return false;
            if (!ParseSeconds(v, s)) {
                error = "--seconds needs a number of seconds, not \"" + std::string(v) + "\"";
                return false;
            }
            options.seconds = s;
        } else if (arg == "--data") {
            const char* v = value("a folder");
            if (!v) return false;
            options.data = v;
        } else if (arg == "--gallery") {
            const char* v = value("a file name");
            if (!v) return false;
            options.gallery = v;
        } else if (arg == "--screenshot") {
            const char* v = value("a file name");
            if (!v) return false;
            options.screenshot = v;
        } else if (arg == "--map") {
            const char* v = value("a map name");
            if (!v) return false;
            bool known = false;
            std::string names;
            for (const auto& [name, notice] : kMapNotices) {
                // The conversion to std::string makes this compare the text; two const char* would
                // be compared by address.
                known = known || name == std::string(v);
                names += names.empty() ? name : std::string(", ") + name;
            }
            if (!known) {
                error = "--map needs one of " + names + ", not \"" + std::string(v) + "\"";
                return false;
            }
            options.map = v;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

// Returns 0 after a normal run, 2 when the game cannot start, and 1 when a requested picture
// (contact sheet or screenshot) could not be written. The option conflicts are checked first,
// before settings or folders are touched.
int Launch(const LaunchOptions& options) {
    if (options.screenshot && options.headless) {
        std::fprintf(stderr,
                     "snoutfield: --screenshot draws with the window presenter; leave out --headless\n");
        return 2;
    }
    // The picture is taken after the frame loop ends, so a time limit is needed to say which frame
    // that is.
    if (options.screenshot && !options.seconds) {
        std::fprintf(stderr, "snoutfield: --screenshot needs --seconds N (the frame to write)\n");
        return 2;
    }
    auto& settings = GameSettings::Current();
    std::filesystem::path settings_file;
    try {
        settings_file = engine::Settings::DefaultFile();
        settings.Load(settings_file);
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "snoutfield: %s\n", e.what());
        return 2;
    }

    // The content is checked before anything is written, so a bad start leaves no data folder
    // behind.
    std::filesystem::path assets = FindAssets(options);
    // Two scene files stand for the whole content folder: "logo" is the scene loaded first below,
    // and "home" has to be there as well.
    for (const char* scene : {"logo", "home"}) {
        if (!std::filesystem::exists(assets / "scenes" / (std::string(scene) + ".json"))) {
            std::fprintf(stderr, "snoutfield: content folder %s is missing or incomplete\n",
                         assets.string().c_str());
            return 2;
        }
    }
    // Branches off here because the gallery needs the font setting and checked content, but no
    // data folder, lock, log or saved game.
    if (options.gallery) return WriteGallery(assets, settings.GetString("font"), *options.gallery);
    std::filesystem::path data;
    try {
        // The default folder is looked up only when --data is absent, so a failure to determine it
        // cannot stop a run that names its own folder.
        data = options.data ? *options.data : engine::Settings::DefaultDataFolder();
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "snoutfield: %s; or give --data DIR\n", e.what());
        return 2;
    }
    // Done before the lock is taken, so that a folder that cannot be made or written is reported
    // with its own reason.
    if (std::string why = PrepareDataFolder(data); !why.empty()) {
        std::fprintf(stderr, "snoutfield: %s\n", why.c_str());
        return 2;
    }
    // One game per data folder, held until the process ends: the static outlives the store,
    // which is opened (and so destroyed) after it.
    static std::unique_ptr<engine::DataFolderLock> lock;
    try {
        lock = std::make_unique<engine::DataFolderLock>(data);
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "snoutfield: %s\n", e.what());
        return 2;
    }

    // The log is in place before the store opens, so that what the store finds on opening (a
    // damaged file moved aside) is said on stderr and in the log file.
    engine::Log::ClearSinks();
    engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
    std::filesystem::path log_path = data / "snoutfield.log";
    auto file_sink = std::make_shared<engine::FileLogSink>(log_path.string());
    // The log file is optional: when it cannot be opened, the game still starts.
    if (file_sink->IsOpen())
        engine::Log::AddSink(file_sink);
    else
        engine::Log::Warning("the log file " + log_path.string() + " cannot be used (" +
                             file_sink->Problem() + "); logging to stderr only");
    engine::Log::Info("snoutfield starting; settings " + settings_file.string() + ", data " + data.string() +
                      ", assets " + assets.string());
    try {
        KoroFramework::SaveStore::Open(data);
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string("the saved game in ") + data.string() +
                           " cannot be opened: " + e.what());
        return 2;
    }

    // The seed in use is logged in both branches, so the log of a run tells which random sequence
    // it had. Seeding comes before the engine exists, ahead of any draw a scene makes.
    if (settings.Has("seed")) {
        engine::Random::Seed(static_cast<std::uint64_t>(settings.GetInt("seed")));
        engine::Log::Info("random seed " + std::to_string(settings.GetInt("seed")) + " from the settings");
    } else {
        engine::Log::Info("random seed " + std::to_string(engine::Random::SeedFromClock()) +
                          " from the clock");
    }

    // Has to come before LoadScene below, because building a scene needs its component types
    // registered.
    RegisterFrameworkComponents();
    engine::Engine engine;
    engine.SetAssetRoot(assets);
    engine.SetSceneBuilder(&engine::SceneLoader::LoadScene);

    // Declared after the engine it is built on, so it is destroyed first.
    std::unique_ptr<engine::Presenter> presenter;
    // Does not own the presenter. It stays null in a headless run, which is how the code below
    // tells whether there are window events to hook up and a screenshot to save.
    engine::SdlPresenter* window_presenter = nullptr;  // the same presenter, when it is the window
    try {
        if (options.headless) {
            // The device clock moves with the fixed frames from here on.
            engine::Clock::Set(engine::Clock::Now());
            presenter = std::make_unique<engine::HeadlessPresenter>(engine);
        } else {
            engine::SdlPresenter::Options window;
            window.window_width = static_cast<int>(settings.GetInt("window_width"));
            window.window_height = static_cast<int>(settings.GetInt("window_height"));
            window.font = settings.GetString("font");
            if (options.screenshot) {
                // No display needed: SDL's offscreen driver, frames of a fixed 1/60 s so that the
                // picture after N seconds is the same at every run.
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                window.offscreen = true;
                window.fixed_step = 1.0 / 60.0;
            }
            // Made after the driver variable is set, because SDL chooses its video driver when its
            // video part starts.
            auto made = std::make_unique<engine::SdlPresenter>(engine, window);
            window_presenter = made.get();
            presenter = std::move(made);
        }
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "snoutfield: %s\n", e.what());
        return 2;
    }

    HeadlessPlayer player;
    WindowPauses pauses;
    MapSwitch mapSwitch(options.map);
    // The handler keeps a reference to pauses and only queues the event; the game is paused or
    // resumed after the frame, in the loop below.
    if (window_presenter)
        window_presenter->on_window_event = [&pauses](engine::SdlPresenter::WindowEvent e) {
            pauses.Report(e);
        };

    engine.LoadScene("logo");
    while (presenter->Frame()) {
        // With --map the windowed game also needs the automatic login and plot skipping, since
        // MapSwitch waits for maps that stand only once play has begun.
        if (options.headless || options.map) player.AfterFrame();
        if (!options.headless) pauses.AfterFrame(engine);
        mapSwitch.AfterFrame();
        // Tested after a frame, so --seconds 0 still runs one. The margin absorbs rounding: times
        // built from steps of 1/60 s can land a hair below a whole second, and with --seconds 1 a
        // reading of 0.9999999999 already ends the run instead of costing one more frame.
        if (options.seconds && presenter->Elapsed() + 1e-9 >= *options.seconds) break;
    }
    engine::Log::Info("snoutfield stopping after " + std::to_string(presenter->Elapsed()) + " s");
    // The presenter is still alive here, so its picture can be saved after the loop, whether the
    // time ran out or the window was closed.
    if (options.screenshot && window_presenter) {
        std::string why;
        if (!window_presenter->SaveScreenshot(*options.screenshot, &why)) {
            std::fprintf(stderr, "snoutfield: %s\n", why.c_str());
            return 1;
        }
        engine::Log::Info("screenshot written to " + options.screenshot->string());
    }
    return 0;
}

}  // namespace app
