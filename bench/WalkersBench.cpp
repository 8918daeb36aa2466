// One frame of the home map with 100 pigs and 60 visitors walking on it: the pigs stroll between
// random points of the village (a pig that is back home and vanished is replaced by a new one),
// the visitors walk from target to target as the visitor centre would send them. The frame
// holds the navigation step, the pigs' and visitors' direction and arrival checks, their
// animators and the sprites collected through the camera. Drawing itself (SDL) is not part of it.
// The goal is under 2 ms a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/nav/Navigation.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "world/Pig.h"
#include "world/Visitor.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPigs = 100;
constexpr int kVisitors = 60;

// A point of the village green, clear of the pond.
engine::Vec3 VillagePoint() {
    for (;;) {
        const float x = engine::Random::Range(-3.9f, 3.9f);
        const float y = engine::Random::Range(-7.5f, 0.8f);
        if (!(x < -0.9f && y < -4.0f)) return {x, y, 0};
    }
}

struct Walkers {
    Walkers() {
        engine::Log::ClearSinks();
        data = std::filesystem::temp_directory_path() / ("snout-walkers-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
        GameSettings::Reset();
        RegisterFrameworkComponents();
        KoroFramework::SaveStore::Open(data);
        engine.SetAssetRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
        engine::Random::Seed(5);
        auto camera = engine::GameObject::Create("Main Camera");
        camera->transform().SetPosition({0, -3, -10});
        camera->AddComponent<engine::Camera>().orthographic_size = 4.86f;
        engine::Navigation::Current().Configure({-6, -10}, 0.25f, 48, 80);
        engine::Templates::Instantiate("Prefabs/New/Scene_New/Home");
        engine::Navigation::Current().Rescan();
        parent = engine::GameObject::Create("Pigs");
        KoroFramework::NoticeTool::RegisterNotice(
            NoticeEnum::VISITORASKFORNEWTARGET,
            KoroFramework::NoticeCall::Bind(this, [](NoticeEnum, engine::Args& a) {
                Visitor* v = engine::Arg<engine::Ref<Visitor>>(a, 0).Get();
                if (v) v->SetTarget(v->visitorID, VillagePoint(), VisitorType::normal, 0);
            }));
        for (int i = 0; i < kVisitors; ++i) {
            engine::Ref<Visitor> v = Visitor::Instantiate(VillagePoint(), parent.Get());
            if (v)
                v->SetTarget(1 + i % 5, VillagePoint(), i % 3 ? VisitorType::normal : VisitorType::special,
                             0);
        }
        pigs.resize(kPigs);
        // Ten seconds of play, so that every walker is under way.
        for (int i = 0; i < 60 * 10; ++i)
            Frame();
    }
    ~Walkers() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Frame() {
        for (std::size_t i = 0; i < pigs.size(); ++i)
            if (!pigs[i]) {
                const engine::Vec3 home = VillagePoint();
                pigs[i] = Pig::Instantiate(home, parent.Get());
                if (pigs[i])
                    pigs[i]->SetTarget(4001 + static_cast<int>(i), home, VillagePoint(),
                                       RequestRoleType::stroll);
            }
        engine.Step(kFrame);
        if (engine.FrameCount() % 60 == 0) KoroFramework::NoticeTool::Broadcast(NoticeEnum::RUN);
        renderer.Collect(list);
    }

    std::filesystem::path data;
    engine::Engine engine;
    engine::Renderer& renderer = engine.Subsystem<engine::Renderer>();
    engine::DrawList list;
    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<Pig>> pigs;
};

void BM_FrameHomeWithPigsAndVisitors(benchmark::State& state) {
    Walkers walkers;
    for (auto _ : state) {
        walkers.Frame();
        benchmark::DoNotOptimize(walkers.list.items.data());
    }
    state.counters["drawn"] = static_cast<double>(walkers.list.items.size());
}
BENCHMARK(BM_FrameHomeWithPigsAndVisitors)->Unit(benchmark::kMicrosecond);

}  // namespace
