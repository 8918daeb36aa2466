/*
 * Checks path search on grids, first on small maps drawn as text and then on random ones. A Route
 * holds a map with its expected answer: the node path is checked for legal steps and cost, then
 * the smoothed world path for its points, length and clear lines of sight. Maps without a route
 * must be refused before a single node is expanded. The random maps have no written answers, so a
 * separate Dijkstra search supplies the costs. Some tests keep one PathFinder over many searches
 * and graphs, so that state left from an earlier search would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/PathFinder.h"
#include "tests/engine/nav/TextMap.h"

using engine::GridGraph;
using engine::PathFinder;
using engine::Vec2;
using navtest::TextMap;

namespace {

const float kSqrt2 = std::sqrt(2.0f);

// One fixture map from S to G, with the parts to close first, the straight and diagonal steps
// of the cheapest node path (unique in count, since every cheapest path has the same cost), and
// the points and length of the smoothed world path.
struct Route {
    const char* name;
    std::vector<std::string> map;
    // Each character names one part to close, so "a" closes part a. An empty string leaves the map
    // as drawn.
    std::string closed;
    // Counted in steps between nodes, 1 for a straight one and the root of 2 for a diagonal,
    // whatever the cell size. The half-cell fixture therefore has the same counts as its full-size
    // twin.
    int straight, diagonal;
    // Includes both ends, so 2 means one straight segment.
    std::size_t points;
    float length;  // in world units
    float cell = 1.0f;
    Vec2 origin = {};
};

// GoogleTest prints a parameter through this operator. Without it a failing case would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Route& r) {
    return os << r.name;
}

float Length(const std::vector<Vec2>& path) {
    float sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        sum += Vec2::Distance(path[i - 1], path[i]);
    return sum;
}

// Only the node stepped onto is tested for being walkable. Callers go along the path in order, so
// each `from` after the first was the `to` of the step before.
testing::AssertionResult IsLegalStep(const GridGraph& g, int from, int to) {
    const int dx = g.NodeX(to) - g.NodeX(from), dy = g.NodeY(to) - g.NodeY(from);
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0))
        return testing::AssertionFailure() << "not a neighbour step: " << dx << ", " << dy;
    if (!g.IsWalkable(to)) return testing::AssertionFailure() << "steps onto a blocked node " << to;
    // A diagonal needs both cells beside it open: going from (0, 0) to (1, 1) takes (1, 0) and (0,
    // 1).
    if (dx != 0 && dy != 0 &&
        (!g.IsWalkableAt(g.NodeX(from) + dx, g.NodeY(from)) ||
         !g.IsWalkableAt(g.NodeX(from), g.NodeY(from) + dy)))
        return testing::AssertionFailure() << "cuts a corner from node " << from << " to " << to;
    return testing::AssertionSuccess();
}

class RouteTest : public testing::TestWithParam<Route> {};

}  // namespace

TEST_P(RouteTest, FindsTheCheapestPathAndSmoothsIt) {
    const Route& r = GetParam();
    TextMap map(r.map, r.cell, r.origin);
    // TextMap has scanned the graph by now, and no scan follows. The closed part has to count at
    // once, as the two door fixtures show with 4 steps when open and 8 when closed.
    for (char part : r.closed)
        map.graph.SetPartOpen(std::string(1, part), false);
    const GridGraph& g = map.graph;
    const Vec2 start = map.Mark('S'), goal = map.Mark('G');

    PathFinder finder;
    std::vector<int> nodes;
    // NodeAt() gives an optional. It can be dereferenced here because marks are centres of cells
    // inside the grid.
    ASSERT_TRUE(finder.FindNodePath(g, *g.NodeAt(start), *g.NodeAt(goal), nodes));
    ASSERT_GE(nodes.size(), 1u);
    EXPECT_EQ(nodes.front(), *g.NodeAt(start));
    EXPECT_EQ(nodes.back(), *g.NodeAt(goal));
    int straight = 0, diagonal = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        EXPECT_TRUE(IsLegalStep(g, nodes[i - 1], nodes[i])) << "step " << i;
        const bool diag =
            g.NodeX(nodes[i]) != g.NodeX(nodes[i - 1]) && g.NodeY(nodes[i]) != g.NodeY(nodes[i - 1]);
        ++(diag ? diagonal : straight);
    }
    EXPECT_EQ(straight, r.straight);
    EXPECT_EQ(diagonal, r.diagonal);
    EXPECT_NEAR(finder.LastCost(), r.straight + r.diagonal * kSqrt2, 1e-4);

    std::vector<Vec2> path;
    ASSERT_TRUE(finder.FindPath(g, start, goal, path));
    EXPECT_EQ(path.size(), r.points);
    EXPECT_NEAR(Length(path), r.length, 1e-4);
    // Compared exactly: ends on walkable ground are kept as given.
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_TRUE(g.LineOfSight(path[i - 1], path[i])) << "segment " << i << " crosses a blocked cell";
}

// In WallWithGap the node path climbs two diagonals from (0, 2) to (2, 4), goes straight over (3,
// 4) to (4, 4) and comes down two diagonals to (6, 2). Smoothing keeps only the gap's node between
// the ends, which leaves two segments of 3 across and 2 up or down, each the root of 13 long. Half
// cells halve that length but not the step counts. KnightMove smooths to a single line of 4 by 2,
// the root of 20.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RouteTest,
    testing::Values(Route{"Straight", {"S........G"}, "", 9, 0, 2, 9},
                    Route{"Diagonal", {"....G", ".....", ".....", ".....", "S...."}, "", 0, 4, 2, 4 * kSqrt2},
                    Route{"KnightMove", {"....G", ".....", "S...."}, "", 2, 2, 2, std::sqrt(20.0f)},
                    // The gap at the top of the wall is entered and left straight: the diagonal steps
                    // beside it would cut the wall's corner.
                    Route{"WallWithGap",
                          {".......", "...#...", "S..#..G", "...#...", "...#..."},
                          "",
                          2,
                          4,
                          3,
                          2 * std::sqrt(13.0f)},
                    Route{"WallWithGapHalfCells",
                          {".......", "...#...", "S..#..G", "...#...", "...#..."},
                          "",
                          2,
                          4,
                          3,
                          std::sqrt(13.0f),
                          0.5f,
                          {-2, 3}},
                    Route{"CBend", {"G....", "####.", ".....", ".####", "S...."}, "", 12, 0, 5, 12},
                    Route{"NoSqueezeAtCorners", {"...", ".#G", "S#."}, "", 5, 0, 4, 5},
                    Route{"DoorOpen", {"S.a.G", ".###.", "....."}, "", 4, 0, 2, 4},
                    Route{"DoorClosed", {"S.a.G", ".###.", "....."}, "a", 8, 0, 4, 8}),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

namespace {

// A fixture class of its own keeps these routes apart from those of RouteTest, since a suite's
// tests run on every value given to it.
class NoRouteTest : public testing::TestWithParam<Route> {};

}  // namespace

TEST_P(NoRouteTest, AnswersNoPathWithoutSearching) {
    const Route& r = GetParam();
    TextMap map(r.map);
    for (char part : r.closed)
        map.graph.SetPartOpen(std::string(1, part), false);
    PathFinder finder;
    // Starts with a stale point, so that the test can tell whether a failed search empties the
    // result.
    std::vector<Vec2> path{{9, 9}};
    EXPECT_FALSE(finder.FindPath(map.graph, map.Mark('S'), map.Mark('G'), path));
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(finder.LastExpanded(), 0) << "the regions already tell";
}

// The zeros fill fields that this test does not read. In CornerOnly the two open cells touch at a
// corner only, and the diagonal between them is barred because both cells beside it are blocked.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, NoRouteTest,
    testing::Values(Route{"CornerOnly", {"#G", "S#"}, "", 0, 0, 0, 0},
                    Route{"WalledIn", {".....", ".###.", ".#G#.", ".###.", "S...."}, "", 0, 0, 0, 0},
                    Route{"OtherSide", {"S.#G"}, "", 0, 0, 0, 0},
                    Route{"DoorShut", {"S.a.G"}, "a", 0, 0, 0, 0}),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

TEST(PathFinder, BlockedOrOutsideEndsUseTheNearestWalkableCell) {
    const TextMap map({"....#"});
    PathFinder finder;
    std::vector<Vec2> path;
    // The goal lies in the blocked cell (4, 0): the path ends at the point of cell (3, 0)
    // nearest to it, a hair inside that cell.
    ASSERT_TRUE(finder.FindPath(map.graph, {0.5f, 0.5f}, {4.7f, 0.2f}, path));
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[1].x, 4.0f, 1e-3);
    EXPECT_FLOAT_EQ(path[1].y, 0.2f);
    // An x of exactly 4 would belong to the blocked cell, so this shows that the end lies just
    // short of it.
    EXPECT_EQ(map.graph.NodeAt(path[1]), std::optional<int>(3));

    // A start outside the grid walks in to the nearest node's centre first.
    ASSERT_TRUE(finder.FindPath(map.graph, {-3, 0.5f}, {2.5f, 0.5f}, path));
    // The given start stays as the first point, and the centre of node 0 stays as the second
    // although the three points lie on one line.
    EXPECT_EQ(path, (std::vector<Vec2>{{-3, 0.5f}, {0.5f, 0.5f}, {2.5f, 0.5f}}));

    // No area is added, so even after the scan there is no walkable cell to fall back on.
    GridGraph nothing({0, 0}, 1, 2, 2);
    nothing.Scan();
    EXPECT_FALSE(finder.FindPath(nothing, {0.5f, 0.5f}, {1.5f, 1.5f}, path));
}

TEST(PathFinder, OneFinderServesGraphsOfDifferentSizesAgainAndAgain) {
    const TextMap big({
        "G....",
        "####.",
        ".....",
        ".####",
        "S....",
    });
    const TextMap small({"S.G"});
    PathFinder finder;
    std::vector<Vec2> first, path;
    ASSERT_TRUE(finder.FindPath(big.graph, big.Mark('S'), big.Mark('G'), first));
    // Going back and forth between 3 nodes and 25 would bring out costs or marks left over from
    // the other graph.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(finder.FindPath(small.graph, small.Mark('S'), small.Mark('G'), path));
        EXPECT_FLOAT_EQ(finder.LastCost(), 2);
        ASSERT_TRUE(finder.FindPath(big.graph, big.Mark('S'), big.Mark('G'), path));
        EXPECT_FLOAT_EQ(finder.LastCost(), 12);
        EXPECT_EQ(path, first);
    }
    // One search before the loop and two in each of its three rounds: 1 + 3 * 2 = 7.
    EXPECT_EQ(finder.SearchCount(), 7u);
}

namespace {

// Cheapest cost from start to every node by plain Dijkstra, written from the movement rule
// alone: 8 neighbours, a diagonal only with both cells beside it open.
std::vector<double> ReferenceCosts(const GridGraph& g, int start) {
    // A cost of -1 stays on nodes that are never reached, and the caller reads it as "no path".
    std::vector<double> cost(static_cast<std::size_t>(g.NodeCount()), -1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    open.push({0, start});
    std::vector<bool> done(cost.size(), false);
    while (!open.empty()) {
        auto [c, node] = open.top();
        open.pop();
        // A node is queued again for each neighbour that reaches it before it is done. The first
        // time it comes out is the cheapest, so later copies are dropped.
        if (done[static_cast<std::size_t>(node)]) continue;
        done[static_cast<std::size_t>(node)] = true;
        cost[static_cast<std::size_t>(node)] = c;
        const int x = g.NodeX(node), y = g.NodeY(node);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // Coordinates may lie outside the grid here, such as x -1. IsWalkableAt() has to
                // answer false for them, and it is asked before NodeIndex() is.
                if ((dx == 0 && dy == 0) || !g.IsWalkableAt(x + dx, y + dy)) continue;
                if (dx != 0 && dy != 0 && (!g.IsWalkableAt(x + dx, y) || !g.IsWalkableAt(x, y + dy)))
                    continue;
                const int next = g.NodeIndex(x + dx, y + dy);
                if (!done[static_cast<std::size_t>(next)])
                    open.push({c + (dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0), next});
            }
    }
    return cost;
}

}  // namespace

TEST(PathFinder, MatchesAPlainDijkstraOnRandomMaps) {
    // A fixed seed repeats the same maps from run to run, so the numbers in a failure's trace can
    // be used again.
    std::mt19937 rng(2024);
    PathFinder finder;
    std::vector<int> nodes;
    for (int round = 0; round < 20; ++round) {
        GridGraph g({0, 0}, 1, 24, 20);
        g.AddArea({0, 0}, {24, 20});
        std::uniform_int_distribution<int> cell(0, 23), size(1, 5);
        // Gives 10 blocks in the first round and 67 in the last.
        const int blocks = 10 + round * 3;  // from open ground to a maze-like clutter
        for (int i = 0; i < blocks; ++i) {
            // The grid is only 20 high, so the remainder folds rows 20 to 23 back onto 0 to 3.
            const float x = static_cast<float>(cell(rng)), y = static_cast<float>(cell(rng) % 20);
            // Odd blocks are one cell high, like walls, and even ones are 1 to 5 high. They may
            // overlap or reach past the edge of the grid.
            g.AddObstacle({x, y}, {x + static_cast<float>(size(rng)), y + (i % 2 ? 1.0f : size(rng))});
        }
        g.Scan();
        std::vector<int> open;
        for (int n = 0; n < g.NodeCount(); ++n)
            if (g.IsWalkable(n)) open.push_back(n);
        // Must come before `pick` is made, because open.size() - 1 would wrap round to a huge
        // number on an empty list.
        ASSERT_FALSE(open.empty());
        std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
        for (int pair = 0; pair < 10; ++pair) {
            const int start = open[pick(rng)];
            // One run gives the costs to every node, so it serves the ten goals below.
            const auto reference = ReferenceCosts(g, start);
            for (int k = 0; k < 10; ++k) {
                const int goal = open[pick(rng)];
                SCOPED_TRACE("round " + std::to_string(round) + ", from " + std::to_string(start) + " to " +
                             std::to_string(goal));
                const bool found = finder.FindNodePath(g, start, goal, nodes);
                ASSERT_EQ(found, reference[static_cast<std::size_t>(goal)] >= 0);
                if (!found) continue;
                // Costs are compared and not nodes, since several paths can be equally cheap. The
                // tolerance covers float sums set against double ones.
                EXPECT_NEAR(finder.LastCost(), reference[static_cast<std::size_t>(goal)], 1e-3);
                float walked = 0;
                for (std::size_t i = 1; i < nodes.size(); ++i) {
                    ASSERT_TRUE(IsLegalStep(g, nodes[i - 1], nodes[i])) << "step " << i;
                    const bool diag = g.NodeX(nodes[i]) != g.NodeX(nodes[i - 1]) &&
                                      g.NodeY(nodes[i]) != g.NodeY(nodes[i - 1]);
                    walked += diag ? kSqrt2 : 1.0f;
                }
                EXPECT_NEAR(walked, finder.LastCost(), 1e-3) << "the node path is as long as its cost";
            }
        }
    }
}
