#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "tests/engine/nav/TextMap.h"

using engine::NavAgent;
using engine::NavWorld;
using engine::Vec2;
using navtest::TextMap;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world built from a text map, with the map's marks kept.
struct Field {
    explicit Field(std::vector<std::string> rows, float cell = 1.0f, Vec2 origin = {})
        : map(std::move(rows), cell, origin), world(map.graph) {}
    Vec2 Mark(char c) const { return map.Mark(c); }
    TextMap map;
    NavWorld world;
};

// Steps the world frame by frame until the agent reaches its path's end (or the frames run
// out), checking on every frame that the agent stands in a walkable cell and that its move
// crossed none that is blocked. Returns the frames taken.
int WalkToEnd(NavWorld& world, NavAgent& agent, int maxFrames, const std::function<void(int)>& onFrame = {}) {
    const auto& g = world.Graph();
    for (int frame = 1; frame <= maxFrames; ++frame) {
        const Vec2 before = agent.Position();
        if (onFrame) onFrame(frame);
        world.Step(kFrame);
        const Vec2 after = agent.Position();
        const auto node = g.NodeAt(after);
        EXPECT_TRUE(node && g.IsWalkable(*node))
            << "frame " << frame << ": at (" << after.x << ", " << after.y << ") in a blocked cell";
        EXPECT_TRUE(g.LineOfSight(before, after)) << "frame " << frame << ": the move crossed a blocked cell";
        if (agent.ReachedEnd()) return frame;
    }
    return maxFrames + 1;
}

bool PassesCell(const std::vector<Vec2>& points, const engine::GridGraph& g, int x, int y) {
    for (Vec2 p : points)
        if (g.NodeAt(p) == std::optional<int>(g.NodeIndex(x, y))) return true;
    return false;
}

}  // namespace

TEST(NavAgent, CrossesTheGridAroundAnObstacle) {
    // Half-unit cells away from the origin, so that scale and offset are exercised too.
    Field field(
        {
            "............",
            "............",
            ".....##.....",
            "S....##....G",
            ".....##.....",
            "............",
            "............",
        },
        0.5f, {-3, 2});
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    agent.SetSpeed(1.5f);
    EXPECT_EQ(agent.Direction(), Vec2{}) << "no path before the first step";

    const int frames = WalkToEnd(field.world, agent, 600, [&](int) {
        if (agent.HasPath() && !agent.ReachedEnd()) {
            EXPECT_NEAR(agent.Direction().Length(), 1.0f, 1e-5);
        }
    });
    ASSERT_LE(frames, 600) << "never arrived";
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Position(), field.Mark('G'));
    EXPECT_EQ(agent.Direction(), Vec2{}) << "a finished path has no direction";
    EXPECT_EQ(agent.SearchCount(), 1);
    // It went around the block, at its speed: every frame but the last covers 1.5 / 60.
    float length = 0;
    for (std::size_t i = 1; i < agent.Path().size(); ++i)
        length += Vec2::Distance(agent.Path()[i - 1], agent.Path()[i]);
    EXPECT_GT(length, Vec2::Distance(field.Mark('S'), field.Mark('G')) + 0.05f);
    EXPECT_NEAR(frames, length / (1.5f * kFrame), 1.0f);
}

TEST(NavAgent, WithoutAPathStaysAndReportsNoDirection) {
    Field field({
        ".....",
        ".###.",
        ".#G#.",
        ".###.",
        "S....",
    });
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetSpeed(2);
    field.world.Step(kFrame);
    EXPECT_FALSE(agent.HasPath()) << "no destination";
    EXPECT_EQ(agent.Direction(), Vec2{});

    agent.SetDestination(field.Mark('G'));  // walled in
    for (int i = 0; i < 120; ++i)
        field.world.Step(kFrame);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.ReachedEnd());
    EXPECT_EQ(agent.Direction(), Vec2{});
    EXPECT_EQ(agent.Position(), field.Mark('S'));
    EXPECT_EQ(agent.SearchCount(), 1) << "nothing changed, so no new search";
}

TEST(NavAgent, TakesTheShortcutOnceAPartOpens) {
    Field field({
        "...........",
        ".#########.",
        "S....a....G",
        ".#########.",
        "...........",
    });
    auto& graph = field.world.Graph();
    graph.SetPartOpen("a", false);
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    agent.SetSpeed(2);
    field.world.Step(kFrame);
    ASSERT_TRUE(agent.HasPath());
    EXPECT_FALSE(PassesCell(agent.Path(), graph, 5, 2)) << "the door is shut";

    bool throughDoor = false;
    const int frames = WalkToEnd(field.world, agent, 1200, [&](int frame) {
        if (frame == 6) graph.SetPartOpen("a", true);
        if (graph.NodeAt(agent.Position()) == std::optional<int>(graph.NodeIndex(5, 2))) throughDoor = true;
    });
    EXPECT_TRUE(throughDoor);
    EXPECT_EQ(agent.SearchCount(), 2);
    // The way round is 14 long, the way through 10. The agent turns at its first repath tick
    // (0.5 s, one unit into the detour) and heads for the door from there.
    const float walked = (frames + 1) * kFrame * 2;
    EXPECT_GT(walked, 11.0f);
    EXPECT_LT(walked, 12.5f);
}

TEST(NavAgent, FindsAPathOnceTheOnlyWayOpens) {
    Field field({"S.a.G"});
    field.world.Graph().SetPartOpen("a", false);
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    agent.SetSpeed(4);
    field.world.Step(kFrame);
    EXPECT_FALSE(agent.HasPath());

    field.world.Graph().SetPartOpen("a", true);
    const int frames = WalkToEnd(field.world, agent, 120);
    // Within one repath interval (0.5 s) plus the 4 units of walking at 4 per second.
    EXPECT_LE(frames, 30 + 60 + 1);
    EXPECT_EQ(agent.Position(), field.Mark('G'));
}

TEST(NavAgent, NeverEntersAPartClosedAheadOfIt) {
    Field field({
        "...........",
        ".#########.",
        "S....a....G",
        ".#########.",
    });
    auto& graph = field.world.Graph();
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    agent.SetSpeed(2);
    field.world.Step(kFrame);
    ASSERT_EQ(agent.Path().size(), 2u) << "straight through the door";
    // Shut the door when the agent is a cell and a half before it: from then on, WalkToEnd's
    // checks see the door's cell as blocked.
    bool shut = false;
    const int frames = WalkToEnd(field.world, agent, 1200, [&](int) {
        if (!shut && agent.Position().x >= 3.5f) {
            graph.SetPartOpen("a", false);
            shut = true;
        }
    });
    EXPECT_TRUE(shut);
    EXPECT_LE(frames, 1200) << "it turns back and goes round";
    EXPECT_EQ(agent.Position(), field.Mark('G'));
    EXPECT_EQ(agent.SearchCount(), 2);
}

TEST(NavAgent, SpeedZeroHoldsItOnItsPathAndSpeedChangesTakeEffectAtOnce) {
    Field field({"S.........G"});
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    for (int i = 0; i < 30; ++i)
        field.world.Step(kFrame);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.ReachedEnd());
    EXPECT_EQ(agent.Position(), field.Mark('S'));
    EXPECT_EQ(agent.Direction(), (Vec2{1, 0})) << "it still faces along its path";

    agent.SetSpeed(2);
    field.world.Step(0.25f);
    EXPECT_FLOAT_EQ(agent.Position().x, 0.5f + 0.5f);
    agent.SetSpeed(0.4f);
    field.world.Step(0.25f);
    EXPECT_FLOAT_EQ(agent.Position().x, 1.0f + 0.1f);
    agent.SetSpeed(100);
    field.world.Step(0.25f);
    EXPECT_EQ(agent.Position(), field.Mark('G')) << "no overshoot";
    EXPECT_TRUE(agent.ReachedEnd());
}

TEST(NavAgent, FollowsAMovingTargetWithFewSearches) {
    Field field({
        "....................",
        "....................",
        "....................",
    });
    Vec2 target{10.5f, 1.5f};
    NavAgent agent(field.world);
    agent.SetPosition({0.5f, 0.5f});
    agent.SetSpeed(3);
    agent.Follow([&] { return std::optional<Vec2>(target); });

    // The target walks right at 1 per second; the agent closes in at 3.
    int caughtAt = 0;
    for (int frame = 1; frame <= 360; ++frame) {
        target.x = std::min(target.x + kFrame, 19.5f);
        field.world.Step(kFrame);
        ASSERT_TRUE(agent.HasPath());
        ASSERT_FALSE(agent.Path().empty());
        EXPECT_EQ(agent.Path().back(), target) << "the end sits on the target";
        if (!caughtAt && Vec2::Distance(agent.Position(), target) < 1e-3f) caughtAt = frame;
    }
    EXPECT_GT(caughtAt, 0);
    EXPECT_LT(Vec2::Distance(agent.Position(), target), 1e-3f) << "and stays on it";
    // Six seconds at one tick every half second, and the first search.
    EXPECT_LE(agent.SearchCount(), 13);

    // A target that is gone leaves the last point it had.
    agent.Follow([] { return std::optional<Vec2>(); });
    field.world.Step(kFrame);
    EXPECT_EQ(agent.Destination(), target);
}

TEST(NavAgent, RepathsAfterARescanAreSpreadOverTheInterval) {
    // 120 agents cross the gate column; opening it may shorten every path, closing it blocks
    // every path. Either way each agent searches again once, within one repath interval, and
    // only a few of them in any one frame.
    struct Case {
        const char* name;
        bool gateOpenAtStart;
    };
    for (const Case c : {Case{"gate opens", false}, Case{"gate closes", true}}) {
        SCOPED_TRACE(c.name);
        Field field({
            "...............g..............",
            "...............g..............",
            "...............g..............",
            "...............g..............",
            "..............................",
        });
        auto& graph = field.world.Graph();
        graph.SetPartOpen("g", c.gateOpenAtStart);
        std::vector<std::unique_ptr<NavAgent>> agents;
        for (int i = 0; i < 120; ++i) {
            agents.push_back(std::make_unique<NavAgent>(field.world));
            agents.back()->SetPosition({0.5f, 1.5f + static_cast<float>(i % 4)});
            agents.back()->SetDestination({29.5f, 4.5f - static_cast<float>(i % 3)});
            agents.back()->SetSpeed(0.5f);
        }
        field.world.Step(kFrame);
        graph.SetPartOpen("g", !c.gateOpenAtStart);

        int searched = 0, mostInOneFrame = 0;
        for (int frame = 0; frame < 31; ++frame) {
            field.world.Step(kFrame);
            int now = 0;
            for (const auto& a : agents)
                now += a->SearchCount() - 1;
            mostInOneFrame = std::max(mostInOneFrame, now - searched);
            searched = now;
        }
        EXPECT_EQ(searched, 120);
        EXPECT_LE(mostInOneFrame, 8) << "about 120 / 30 a frame, not all at once";
    }
}

TEST(NavAgent, WaitsShortOfCellsClosedOnItsPathUntilItsRepathTick) {
    Field field({
        ".......",
        ".#####.",
        "S..a..G",
        ".#####.",
    });
    auto& graph = field.world.Graph();
    NavAgent agent(field.world);
    agent.SetRepathInterval(1000);  // no tick in this test: the agent has to wait
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    agent.SetSpeed(3);
    field.world.Step(kFrame);
    graph.SetPartOpen("a", false);
    for (int frame = 0; frame < 120; ++frame)
        field.world.Step(kFrame);
    EXPECT_EQ(agent.SearchCount(), 1);
    EXPECT_LT(agent.Position().x, 3.0f) << "never in the closed cell (3, 1)";
    EXPECT_GT(agent.Position().x, 2.9f) << "but right in front of it";
    agent.Repath();
    field.world.Step(kFrame);
    EXPECT_EQ(agent.SearchCount(), 2);
    EXPECT_EQ(agent.Direction(), (Vec2{-1, 0})) << "back the way round";
}

TEST(NavAgent, AJumpAsksForANewPath) {
    Field field({
        "S....",
        ".....",
        "....G",
    });
    NavAgent agent(field.world);
    agent.SetPosition(field.Mark('S'));
    agent.SetDestination(field.Mark('G'));
    agent.SetSpeed(1);
    field.world.Step(kFrame);
    agent.SetPosition(agent.Position() + Vec2{0.1f, 0});  // a nudge keeps the path
    field.world.Step(kFrame);
    EXPECT_EQ(agent.SearchCount(), 1);
    agent.SetPosition({0.5f, 0.5f});
    field.world.Step(kFrame);
    EXPECT_EQ(agent.SearchCount(), 2);
    EXPECT_EQ(agent.Path().front(), (Vec2{0.5f, 0.5f}));
}

TEST(NavAgent, BadValuesAreLoggedAndRefused) {
    auto capture = std::make_shared<engine::LogCapture>();
    engine::Log::AddSink(capture);
    Field field({"S...G"});
    NavAgent agent(field.world);
    agent.SetSpeed(3);
    agent.SetSpeed(-1);
    EXPECT_EQ(agent.Speed(), 0);
    agent.SetDestination({std::nanf(""), 0});
    EXPECT_FALSE(agent.HasDestination());
    agent.SetRepathInterval(0);
    EXPECT_EQ(agent.RepathInterval(), 0.5f);
    engine::Log::RemoveSink(capture);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "NavAgent: speed -1"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "NavAgent: destination ("));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "is not finite; ignored"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "NavAgent: repath interval 0"));
}

TEST(NavWorld, AgentsAndWorldMayGoInEitherOrder) {
    auto field = std::make_unique<Field>(std::vector<std::string>{"S...G"});
    auto early = std::make_unique<NavAgent>(field->world);
    NavAgent late(field->world);
    late.SetPosition(field->Mark('S'));
    late.SetDestination(field->Mark('G'));
    late.SetSpeed(1);
    EXPECT_EQ(field->world.AgentCount(), 2);
    early.reset();
    EXPECT_EQ(field->world.AgentCount(), 1);
    field->world.Step(kFrame);
    EXPECT_TRUE(late.HasPath());

    field.reset();
    late.Step(kFrame);  // inert, no world to ask
    EXPECT_FALSE(late.HasPath());
    EXPECT_EQ(late.Direction(), Vec2{});
}
