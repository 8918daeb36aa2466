// Path-finding at the scale of a busy map: 300 agents walking on a 200 x 200 grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"

namespace {

constexpr int kSize = 200;
constexpr int kAgents = 300;
constexpr float kFrame = 1.0f / 60.0f;

// A field of scattered blocks, with a wall across the middle that leaves two ways through:
// its open west end and the part "gate", whose cells are blocked while it is closed. Opening
// and closing the gate changes many paths.
engine::GridGraph MakeField() {
    engine::GridGraph graph({0, 0}, 1.0f, kSize, kSize);
    graph.AddArea({0, 0}, {kSize, kSize}, "ground");
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0, kSize), extent(2, 12);
    for (int i = 0; i < 80; ++i) {
        const engine::Vec2 a{pos(rng), pos(rng)};
        graph.AddObstacle(a, a + engine::Vec2{extent(rng), extent(rng)});
    }
    graph.AddObstacle({20, 99}, {95, 101});
    graph.AddObstacle({105, 99}, {200, 101});
    graph.AddArea({95, 99}, {105, 101}, "gate");
    graph.Scan();
    return graph;
}

struct Crowd {
    Crowd() : world(MakeField()), rng(11) {
        for (int i = 0; i < kAgents; ++i) {
            agents.push_back(std::make_unique<engine::NavAgent>(world));
            agents.back()->SetPosition(RandomWalkable());
            agents.back()->SetSpeed(std::uniform_real_distribution<float>(2, 4)(rng));
            agents.back()->SetDestination(RandomWalkable());
        }
        world.Step(kFrame);  // the first searches of all agents happen here, outside the timing
    }

    engine::Vec2 RandomWalkable() {
        std::uniform_real_distribution<float> pos(0, kSize);
        for (;;) {
            const engine::Vec2 p{pos(rng), pos(rng)};
            if (auto node = world.Graph().NodeAt(p); node && world.Graph().IsWalkable(*node)) return p;
        }
    }

    // One frame: agents that arrived (or found no path) get a new destination, then all step.
    void Frame() {
        for (auto& agent : agents)
            if (agent->ReachedEnd() || !agent->HasPath()) agent->SetDestination(RandomWalkable());
        world.Step(kFrame);
    }

    engine::NavWorld world;
    std::vector<std::unique_ptr<engine::NavAgent>> agents;
    std::mt19937 rng;
};

// Frame times, for the 99th percentile: the mean hides the frames in which many agents search.
struct FrameTimes {
    template <typename Fn>
    void Time(Fn&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    double Percentile99() {
        if (micros.empty()) return 0;
        std::sort(micros.begin(), micros.end());
        return micros[micros.size() * 99 / 100];
    }
    std::vector<double> micros;
};

void Report(benchmark::State& state, Crowd& crowd, std::uint64_t searchesBefore, FrameTimes& times) {
    state.counters["p99 frame us"] = times.Percentile99();
    const auto searches = crowd.world.Finder().SearchCount() - searchesBefore;
    state.counters["searches/frame"] =
        static_cast<double>(searches) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// 300 agents walking and picking new destinations when they arrive.
void BM_NavCrowdFrame(benchmark::State& state) {
    Crowd crowd;
    const auto before = crowd.world.Finder().SearchCount();
    FrameTimes times;
    for (auto _ : state)
        times.Time([&] { crowd.Frame(); });
    Report(state, crowd, before, times);
}
BENCHMARK(BM_NavCrowdFrame)->Unit(benchmark::kMicrosecond);

// The same, with the gate opened or closed every two seconds: each opening makes every agent
// search again within its repath interval, each closing those whose path goes through it.
void BM_NavCrowdFrameWithGate(benchmark::State& state) {
    Crowd crowd;
    const auto before = crowd.world.Finder().SearchCount();
    int frame = 0;
    bool open = true;
    FrameTimes times;
    for (auto _ : state) {
        times.Time([&] {
            if (++frame % 120 == 0) crowd.world.Graph().SetPartOpen("gate", open = !open);
            crowd.Frame();
        });
    }
    Report(state, crowd, before, times);
}
BENCHMARK(BM_NavCrowdFrameWithGate)->Unit(benchmark::kMicrosecond);

// One search from corner to corner, through the gate.
void BM_NavSearchAcross(benchmark::State& state) {
    const engine::GridGraph graph = MakeField();
    engine::PathFinder finder;
    std::vector<engine::Vec2> path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindPath(graph, {1.5f, 1.5f}, {198.5f, 198.5f}, path));
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["expanded"] = finder.LastExpanded();
    state.counters["points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_NavSearchAcross)->Unit(benchmark::kMicrosecond);

// The A* part of the above alone, without the smoothing.
void BM_NavNodeSearchAcross(benchmark::State& state) {
    const engine::GridGraph graph = MakeField();
    engine::PathFinder finder;
    std::vector<int> nodes;
    const int a = *graph.NearestWalkable({1.5f, 1.5f}), b = *graph.NearestWalkable({198.5f, 198.5f});
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.FindNodePath(graph, a, b, nodes));
    state.counters["expanded"] = finder.LastExpanded();
    state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_NavNodeSearchAcross)->Unit(benchmark::kMicrosecond);

// A rescan that changes cells (the gate toggled), with moves and regions rebuilt.
void BM_NavRescan(benchmark::State& state) {
    engine::GridGraph graph = MakeField();
    bool open = true;
    for (auto _ : state)
        graph.SetPartOpen("gate", open = !open);
}
BENCHMARK(BM_NavRescan)->Unit(benchmark::kMicrosecond);

}  // namespace
