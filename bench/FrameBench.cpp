// One frame of engine work at the scale of a busy map: 2,000 sprites, 300 of them pigs walking
// with path-finding agents on a 200 x 200 grid, stepped and collected into the draw list through
// the camera. Drawing itself (SDL) is not part of it. The goal is under 2 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kAgents = 300;
constexpr int kGrid = 200;
constexpr double kFrame = 1.0 / 60.0;

// Sways its object a little every frame, as clouds, birds and idle decorations do.
struct Sway : engine::Component {
    engine::Vec3 home;
    float phase = 0;
    void Update() override {
        float t = static_cast<float>(engine::Time::TimeSinceStart()) + phase;
        transform().SetPosition(home + engine::Vec3{0.2f * std::sin(t), 0.1f * std::cos(t), 0});
    }
};

// Steps the path-finding world once a frame, before the walkers read their agents.
struct NavDriver : engine::Component {
    engine::NavWorld* world = nullptr;
    void Update() override { world->Step(static_cast<float>(engine::Time::DeltaTime())); }
};

// A pig: follows its agent, sorts by height, and walks somewhere else when it arrives.
struct Walker : engine::Component {
    std::unique_ptr<engine::NavAgent> agent;
    std::mt19937* rng = nullptr;
    const engine::GridGraph* graph = nullptr;

    engine::Vec2 RandomWalkable() {
        std::uniform_real_distribution<float> pos(0, kGrid);
        for (;;) {
            engine::Vec2 p{pos(*rng), pos(*rng)};
            if (auto node = graph->NodeAt(p); node && graph->IsWalkable(*node)) return p;
        }
    }
    void Update() override {
        if (agent->ReachedEnd() || !agent->HasPath()) agent->SetDestination(RandomWalkable());
        engine::Vec2 p = agent->Position();
        transform().SetPosition({p.x, p.y, (p.y + 10) * 3});
    }
};

engine::GridGraph MakeField() {
    engine::GridGraph graph({0, 0}, 1.0f, kGrid, kGrid);
    graph.AddArea({0, 0}, {kGrid, kGrid});
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(0, kGrid), extent(2, 10);
    for (int i = 0; i < 60; ++i) {
        engine::Vec2 a{pos(rng), pos(rng)};
        graph.AddObstacle(a, a + engine::Vec2{extent(rng), extent(rng)});
    }
    graph.Scan();
    return graph;
}

struct Map {
    Map(bool with_agents) : world(MakeField()), rng(5) {
        engine.SetAssetRoot(std::string(SNOUT_BINARY_DIR) + "/assets");
        auto camera = engine::GameObject::Create("Main Camera");
        camera->transform().SetPosition({kGrid / 2.0f, kGrid / 2.0f, -10});
        camera->AddComponent<engine::Camera>().orthographic_size = kGrid * 0.9f;  // the whole map in view
        renderer.SetSortingLayers({"Background", "Default", "Pig"});

        if (with_agents) {
            auto driver = engine::GameObject::Create("Nav");
            driver->AddComponent<NavDriver>().world = &world;
        }
        std::uniform_real_distribution<float> pos(0, kGrid);
        auto maps = engine::GameObject::Create("Maps");
        for (int i = 0; i < kSprites; ++i) {
            bool pig = with_agents && i < kAgents;
            auto object = engine::GameObject::Create(pig ? "Pig" : "Decoration", maps.Get());
            auto& sprite = object->AddComponent<engine::SpriteRenderer>();
            sprite.sprite = (pig ? "role/pig_" : "map/deco_") + std::to_string(i % 24);
            sprite.sorting_layer = pig ? "Pig" : (i % 3 == 0 ? "Background" : "Default");
            sprite.order_in_layer = i % 5;
            if (pig) {
                auto& walker = object->AddComponent<Walker>();
                walker.rng = &rng;
                walker.graph = &world.Graph();
                walker.agent = std::make_unique<engine::NavAgent>(world);
                walker.agent->SetPosition(walker.RandomWalkable());
                walker.agent->SetSpeed(std::uniform_real_distribution<float>(2, 4)(rng));
                walker.agent->SetDestination(walker.RandomWalkable());
            } else {
                auto& sway = object->AddComponent<Sway>();
                sway.home = {pos(rng), pos(rng), 0};
                sway.phase = static_cast<float>(i);
                object->transform().SetPosition(sway.home);
            }
        }
        // The first frames start every component and run the agents' first searches.
        for (int i = 0; i < 3; ++i)
            Frame();
    }

    void Frame() {
        engine.Step(kFrame);
        renderer.Collect(list);
    }

    engine::Engine engine;  // first: made current before anything else, and gone last
    engine::NavWorld world;
    engine::Renderer& renderer = engine.Subsystem<engine::Renderer>();
    std::mt19937 rng;
    engine::DrawList list;
};

void Run(benchmark::State& state, bool with_agents) {
    Map map(with_agents);
    for (auto _ : state) {
        map.Frame();
        benchmark::DoNotOptimize(map.list.items.data());
    }
    state.counters["drawn"] = static_cast<double>(map.list.items.size());
}

// 2,000 swaying sprites: the frame loop, the components' updates and the sorted collection.
void BM_FrameSprites(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_FrameSprites)->Unit(benchmark::kMicrosecond);

// The same with 300 of them pigs walking on the grid.
void BM_FrameSpritesAndAgents(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_FrameSpritesAndAgents)->Unit(benchmark::kMicrosecond);

// The collection alone: sorting and placing 2,000 sprites through the camera.
void BM_CollectSprites(benchmark::State& state) {
    Map map(false);
    for (auto _ : state) {
        map.renderer.Collect(map.list);
        benchmark::DoNotOptimize(map.list.items.data());
    }
}
BENCHMARK(BM_CollectSprites)->Unit(benchmark::kMicrosecond);

// The world's part of the collection alone, the UI's walk over the scene left out.
void BM_CollectWorldSprites(benchmark::State& state) {
    Map map(false);
    engine::Renderer::SetUiCollector([](engine::Engine&, engine::DrawList&, const engine::Camera*) {});
    for (auto _ : state) {
        map.renderer.Collect(map.list);
        benchmark::DoNotOptimize(map.list.items.data());
    }
    engine::Renderer::SetUiCollector({});
}
BENCHMARK(BM_CollectWorldSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
