// The one-second tick of the farm and fish maps with every plot, pond and fishing spot unlocked
// and running: the RUN broadcast that each plot's countdown, growth stage and pig requests, the
// fishing catches, the expansions and the map controllers' queues answer. The goal is under
// 0.5 ms a tick.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/FrameworkComponents.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/AccountModule.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"

namespace {

struct Lands {
    Lands() {
        engine::Log::ClearSinks();
        data = std::filesystem::temp_directory_path() / ("snout-lands-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
        GameSettings::Reset();
        RegisterFrameworkComponents();
        KoroFramework::SaveStore::Open(data);
        engine.SetAssetRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
        KoroGame::AccountModule::Instance().SetUserID("bench");
        auto& slots = KoroGame::SlotModule::Instance();
        auto& timers = KoroGame::TimerModule::Instance();
        auto& roles = KoroGame::RoleModule::Instance();
        const auto now = engine::Clock::Now();
        // Twelve farm plots growing (four of them fruit trees of three rounds), eight ponds,
        // four fishing spots, each with its pig; the long crops never ripen during the run.
        for (int id = 1; id <= 12; ++id) {
            slots.AddSlot(id, SlotSeri(id, 1, SlotType::planting));
            timers.AddTimer(id, id % 4 == 0 ? 20 : 16, now, 36000, id % 4 == 0 ? 3 : 1, true);
        }
        for (int id = 21; id <= 28; ++id) {
            slots.AddSlot(id, SlotSeri(id, 1, SlotType::fishFarming));
            timers.AddTimer(id, 55, now, 36000, 1, false);
        }
        const int pigs[] = {4001, 4002, 4003, 4004, 4005, 4006, 4007,
                            4008, 4009, 4010, 4011, 4012, 4013, 4014};
        int next = 0;
        for (int place = 121; place <= 126; ++place) {
            slots.AddSlot(place, SlotSeri(place, 1, SlotType::farmRole));
            roles.AddRole(pigs[next]);
            roles.SetWorkingPlace(pigs[next++], place, RoleState::planting);
        }
        for (int place = 221; place <= 224; ++place) {
            slots.AddSlot(place, SlotSeri(place, 1, SlotType::fishRole));
            roles.AddRole(pigs[next]);
            roles.SetWorkingPlace(pigs[next++], place, RoleState::fishFarming);
        }
        for (int id = 33; id <= 36; ++id) {
            slots.AddSlot(id, SlotSeri(id, 1, SlotType::fishing));
            timers.AddTimer(id, 0, now, 36000, 99999, true);
            roles.AddRole(pigs[next]);
            roles.SetWorkingPlace(pigs[next++], id, RoleState::fishing);
        }
        auto parent = engine::GameObject::Create("Maps");
        for (const auto& [path, x] :
             {std::pair{"Prefabs/Scenes/Fish", -9.875f}, {"Prefabs/Scenes/Farm", 9.875f}})
            if (auto map = engine::Templates::Instantiate(path, parent.Get()))
                map->transform().SetPosition({x, 0, 0});
        engine.Step(1.0 / 60);
    }
    ~Lands() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    std::filesystem::path data;
    engine::Engine engine;
};

void BM_LandsSecondTick(benchmark::State& state) {
    Lands lands;
    for (auto _ : state) {
        engine::Clock::Advance(1);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::RUN);
    }
}
BENCHMARK(BM_LandsSecondTick)->Unit(benchmark::kMicrosecond);

}  // namespace
