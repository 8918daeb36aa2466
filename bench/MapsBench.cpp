// One frame of the eight maps side by side with their ambience: the map templates at their
// places, the cloud layer with its drifting clouds, the bird spawners with the birds in flight,
// the day light of every map on the one-second tick, the camera on the home map and the sprites
// collected through it. Drawing itself (SDL) is not part of it. The goal is under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/FrameworkComponents.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Maps {
    Maps() {
        engine::Log::ClearSinks();
        data = std::filesystem::temp_directory_path() / ("snout-maps-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
        GameSettings::Reset();
        RegisterFrameworkComponents();
        KoroFramework::SaveStore::Open(data);
        engine.SetAssetRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
        auto camera = engine::GameObject::Create("Main Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>().orthographic_size = 4.86f;
        const std::pair<const char*, float> maps[] = {
            {"Prefabs/Scenes/Mining", -29.875f}, {"Prefabs/Scenes/Lumbering", -19.875f},
            {"Prefabs/Scenes/Fish", -9.875f},    {"Prefabs/New/Scene_New/Home", 0},
            {"Prefabs/Scenes/Farm", 9.875f},     {"Prefabs/Scenes/Zoo", 19.875f},
            {"Prefabs/Scenes/Trade", 29.875f},   {"Prefabs/Scenes/Adventure", 39.875f}};
        auto parent = engine::GameObject::Create("Maps");
        for (const auto& [path, x] : maps)
            if (auto map = engine::Templates::Instantiate(path, parent.Get()))
                map->transform().SetPosition({x, 0, 0});
        engine::Templates::Instantiate("Prefabs/Cloud/ScenesCloud");
        // A minute of play, so that the clouds and birds are under way.
        for (int i = 0; i < 60 * 60; ++i)
            Frame();
    }
    ~Maps() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Frame() {
        engine.Step(kFrame);
        if (engine.FrameCount() % 60 == 0) KoroFramework::NoticeTool::Broadcast(NoticeEnum::RUN);
        renderer.Collect(list);
    }
    int Objects() const {
        int n = 0;
        for (const auto& root : engine.Roots())
            n += Count(*root);
        return n;
    }
    static int Count(const engine::GameObject& o) {
        int n = 1;
        for (int i = 0; i < o.ChildCount(); ++i)
            n += Count(*o.Child(i));
        return n;
    }

    std::filesystem::path data;
    engine::Engine engine;
    engine::Renderer& renderer = engine.Subsystem<engine::Renderer>();
    engine::DrawList list;
};

void BM_FrameEightMaps(benchmark::State& state) {
    Maps maps;
    for (auto _ : state) {
        maps.Frame();
        benchmark::DoNotOptimize(maps.list.items.data());
    }
    state.counters["objects"] = maps.Objects();
    state.counters["drawn"] = static_cast<double>(maps.list.items.size());
}
BENCHMARK(BM_FrameEightMaps)->Unit(benchmark::kMicrosecond);

}  // namespace
