// Path-finding in the scene: 300 objects with movers walking on a 200 x 200 grid built from
// declared areas and obstacles, rescanned every second with a gate that opens and closes. Goals:
// under 1 ms a frame (the navigation step and the rest of the frame loop), and the rescan under
// 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"

namespace {

constexpr int kSize = 200;
constexpr int kMovers = 300;
constexpr double kFrame = 1.0 / 60.0;

struct Scene {
    Scene() : rng(5) {
        engine::Navigation& nav = engine::Navigation::Current();
        nav.Configure({0, 0}, 1.0f, kSize, kSize);
        Shape<engine::NavArea>({100, 100}, {kSize, kSize});
        std::uniform_real_distribution<float> pos(0, kSize), extent(2, 12);
        for (int i = 0; i < 80; ++i)
            Shape<engine::NavObstacle>({pos(rng), pos(rng)}, {extent(rng), extent(rng)});
        // A wall across the middle, with a gate whose cover shows and hides.
        Shape<engine::NavObstacle>({57.5f, 100}, {75, 2});
        Shape<engine::NavObstacle>({152.5f, 100}, {95, 2});
        gate = Shape<engine::NavObstacle>({100, 100}, {10, 2});
        nav.Rescan();
        for (int i = 0; i < kMovers; ++i) {
            engine::Ref<engine::GameObject> o = engine::GameObject::Create("pig");
            const engine::Vec2 at = RandomWalkable();
            o->transform().SetPosition({at.x, at.y, 0});
            auto& mover = o->AddComponent<engine::NavMover>();
            mover.SetSpeed(std::uniform_real_distribution<float>(2, 4)(rng));
            mover.SetDestination(RandomWalkable());
            movers.push_back(&mover);
        }
        engine.Step(kFrame);  // the first searches, outside the timing
    }

    template <typename T>
    engine::Ref<engine::GameObject> Shape(engine::Vec2 centre, engine::Vec2 size) {
        engine::Ref<engine::GameObject> o = engine::GameObject::Create("shape");
        o->transform().SetPosition({centre.x, centre.y, 0});
        o->AddComponent<T>().size = size;
        return o;
    }

    engine::Vec2 RandomWalkable() {
        const engine::GridGraph& graph = *engine::Navigation::Current().Graph();
        std::uniform_real_distribution<float> pos(0, kSize);
        for (;;) {
            const engine::Vec2 p{pos(rng), pos(rng)};
            if (auto node = graph.NodeAt(p); node && graph.IsWalkable(*node)) return p;
        }
    }

    void Frame() {
        for (engine::NavMover* m : movers)
            if (m->Arrived() || !m->HasPath()) m->SetDestination(RandomWalkable());
        engine.Step(kFrame);
    }

    engine::Engine engine;
    std::mt19937 rng;
    engine::Ref<engine::GameObject> gate;
    std::vector<engine::NavMover*> movers;
};

double Percentile99(std::vector<double>& micros) {
    if (micros.empty()) return 0;
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() * 99 / 100];
}

// Frames of the walking crowd; every 60th frame the gate's cover is toggled and the graph
// rescanned, as the maps do when a part opens. The frame times include the rescan frames.
void BM_NavSceneFrameWithRescanEachSecond(benchmark::State& state) {
    Scene scene;
    engine::Navigation& nav = engine::Navigation::Current();
    std::vector<double> frames, rescans;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (++frame % 60 == 0) {
            scene.gate->SetActive(!scene.gate->ActiveSelf());
            const auto r = std::chrono::steady_clock::now();
            nav.Rescan();
            rescans.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - r).count());
        }
        scene.Frame();
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99 frame us"] = Percentile99(frames);
    state.counters["p99 rescan us"] = Percentile99(rescans);
}
BENCHMARK(BM_NavSceneFrameWithRescanEachSecond)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The rescan alone: collecting the 84 declared shapes and rebuilding the grid.
void BM_NavSceneRescan(benchmark::State& state) {
    Scene scene;
    engine::Navigation& nav = engine::Navigation::Current();
    for (auto _ : state) {
        scene.gate->SetActive(!scene.gate->ActiveSelf());
        nav.Rescan();
    }
}
BENCHMARK(BM_NavSceneRescan)->Unit(benchmark::kMicrosecond);

}  // namespace
