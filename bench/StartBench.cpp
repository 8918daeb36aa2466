// The start of a fresh game, headless, to the first one-second tick: the settings, the
// component registry, an engine over the shipped content and an empty store; the logo scene,
// "home", the start window's device-id login, the opening story and the skipped plots, the
// start-of-play reset and the first RUN. Frames are the headless presenter's fixed 1/60 s, run
// as fast as the machine allows, so the time measured is the work of the road, not its waits.
// The goal is under 300 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/FrameworkComponents.h"
#include "app/Test.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "framework/GameSettings.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeTool.h"
#include "framework/RootModule_Extern.h"
#include "framework/SaveStore.h"
#include "services/StartUI.h"
#include "tables/RootModule.h"
#include "ui/PlotUI.h"

namespace {

bool ticked = false;

void OnRun(NoticeEnum, engine::Args&) {
    ticked = true;
}

// What a player presses on the way: the login of the start window, the skip of the plots.
void Press() {
    KoroGame::KoroFrameManager* frames = KoroGame::KoroFrameManager::GetShared();
    if (!frames) return;
    for (KoroGame::KoroFrame* frame : frames->GetFrames(FrameData::FrameEnum::UI_Start))
        if (auto* start = dynamic_cast<StartUI*>(frame); start && start->overSeasButton)
            start->overSeasButton->Press();
    for (KoroGame::KoroFrame* frame : frames->GetFrames(FrameData::FrameEnum::UI_Plot))
        if (auto* plot = dynamic_cast<PlotUI*>(frame); plot && plot->jumpButton && !plot->haveGO)
            plot->jumpButton->Press();
}

void BM_FreshStartToFirstRun(benchmark::State& state) {
    engine::Log::ClearSinks();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("snout-start-bench-" + std::to_string(::getpid()));
    int run = 0;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = root / std::to_string(run++);
        std::filesystem::remove_all(data);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
        state.ResumeTiming();

        GameSettings::Reset();
        RegisterFrameworkComponents();
        KoroFramework::SaveStore::Open(data);
        {
            engine::Engine engine;
            engine.SetAssetRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
            engine.SetSceneBuilder(&engine::SceneLoader::LoadScene);
            engine::HeadlessPresenter presenter(engine);
            ticked = false;
            KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::RUN, &OnRun);
            engine.LoadScene("logo");
            while (!ticked && presenter.Elapsed() < 120) {
                presenter.Frame();
                Press();
            }
            if (!ticked) state.SkipWithError("the start road did not reach its first tick");
            frames += presenter.Elapsed() * 60;

            state.PauseTiming();
            KoroFramework::RootModule::DestroyInstance();
            KoroFramework::NoticeTool::UnRegisterAll();
        }
        KoroFramework::SaveStore::Close();
        KoroGame::RootModule_Extern::ClearStarters();
        Test::isReload = false;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
    engine::Clock::UseSystem();
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FreshStartToFirstRun)->Unit(benchmark::kMillisecond);

}  // namespace
