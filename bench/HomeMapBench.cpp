// The home map as it plays: its controller, 20 building plots holding the first twenty buildings
// of the table (the visitor centre at level 3, so 40 visitors), the decoration rows, 60 pigs
// strolling between the village's points and the visitor centre's 40 visitors walking between
// the map's targets. Two measures: one frame (navigation, walkers, animators, the sprites
// collected through the camera; no SDL drawing), goal under 2 ms; and the one-second tick (RUN
// to every plot, building, the controller's queue and the visitor centre), goal under 0.5 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "buildings/VisitorCenter.h"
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
#include "framework/AccountModule.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "state/BaseBoxBuildingModule.h"
#include "state/BuildingModule.h"
#include "state/HouseModule.h"
#include "state/SlotModule.h"
#include "tables/BuildingData.h"
#include "world/Pig.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPigs = 60;
constexpr int kPlots = 20;

engine::Vec3 VillagePoint() {
    for (;;) {
        const float x = engine::Random::Range(-3.9f, 3.9f);
        const float y = engine::Random::Range(-7.5f, 7.5f);
        if (!(x < -0.9f && y < -4.0f)) return {x, y, 0};
    }
}

struct HomeMap {
    HomeMap() {
        engine::Log::ClearSinks();
        data = std::filesystem::temp_directory_path() / ("snout-home-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
        GameSettings::Reset();
        RegisterFrameworkComponents();
        KoroFramework::SaveStore::Open(data);
        KoroGame::AccountModule::Instance().SetUserID("u1");
        engine.SetAssetRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
        engine::Random::Seed(5);
        // The statue at level 5 opens every part; the first twenty buildings stand on the plots.
        const auto keys = BuildingData::GetKeys();
        auto& slots = KoroGame::SlotModule::Instance();
        for (int k = 0; k < kPlots && k < static_cast<int>(keys.size()); ++k) {
            const int id = keys[k];
            const bool statue =
                BuildingData::GetData(id)->BuildingType == BuildingData::BuildingEnum::statuary;
            KoroGame::BaseBoxBuildingModule::Instance().BuildBuilding(23001 + k, id);
            KoroGame::BuildingModule::Instance().AddBuilding(id);
            slots.AddSlot(id, SlotSeri(id, statue ? 5 : 3, SlotType::building));
            if (BuildingData::GetData(id)->BuildingType == BuildingData::BuildingEnum::house)
                KoroGame::HouseModule::Instance().AddHouse(id);
        }
        auto camera = engine::GameObject::Create("Main Camera");
        camera->transform().SetPosition({0, -3, -10});
        camera->AddComponent<engine::Camera>().orthographic_size = 4.86f;
        engine::Navigation::Current().Configure({-6, -10}, 0.25f, 48, 80);
        engine::Templates::Instantiate("Prefabs/New/Scene_New/Home");
        parent = engine::GameObject::Create("Pigs");
        pigs.resize(kPigs);
        // Ten seconds of play: the plots are shown, the visitors come 2 s after the centre is
        // set, and every walker is under way.
        for (int i = 0; i < 60 * 10; ++i)
            Frame();
    }
    ~HomeMap() {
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
    int Visitors() const {
        int n = 0;
        for (const auto& root : engine.Roots())
            for (VisitorCenter* centre : root->GetComponentsInChildren<VisitorCenter>())
                n += static_cast<int>(centre->visitors.size());
        return n;
    }

    std::filesystem::path data;
    engine::Engine engine;
    engine::Renderer& renderer = engine.Subsystem<engine::Renderer>();
    engine::DrawList list;
    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<Pig>> pigs;
};

void BM_FrameHomeMap(benchmark::State& state) {
    HomeMap home;
    for (auto _ : state) {
        home.Frame();
        benchmark::DoNotOptimize(home.list.items.data());
    }
    state.counters["visitors"] = home.Visitors();
    state.counters["drawn"] = static_cast<double>(home.list.items.size());
}
BENCHMARK(BM_FrameHomeMap)->Unit(benchmark::kMicrosecond);

void BM_HomeMapTick(benchmark::State& state) {
    HomeMap home;
    for (auto _ : state)
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::RUN);
    state.counters["visitors"] = home.Visitors();
}
BENCHMARK(BM_HomeMapTick)->Unit(benchmark::kMicrosecond);

}  // namespace
