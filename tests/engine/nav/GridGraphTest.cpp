/*
 * Checks how a grid turns area and obstacle shapes into walkable cells, and how queries answer on
 * the result. The shape tests add areas, which open cells, and obstacles, which block them, call
 * Scan to apply them, and compare Picture's rows of "." and "#" with the expected map. The query
 * tests start from a TextMap drawn in the same way and ask for the nearest cell, line of sight and
 * regions. The last test replays changes on one long-lived graph and compares its tables with
 * those of a new graph at each step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "engine/nav/GridGraph.h"
#include "tests/engine/nav/TextMap.h"

using engine::GridGraph;
using engine::Vec2;
using navtest::Picture;
using navtest::TextMap;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadInput {
    const char* name;
    std::function<void()> act;
    const char* message;  // part of the error text
};

}  // namespace

TEST(GridGraph, RefusesBadInputWithAClearError) {
    const std::vector<Vec2> twoPoints = {{0, 0}, {1, 1}};
    // The bad point is the third one; the error counts from zero and calls it point 2.
    const std::vector<Vec2> nanPoint = {{0, 0}, {1, 0}, {kNaN, 1}};
    // Each case builds its own graph, so none depends on another. In "too many nodes" both sides
    // are within 32767, so it is the product, 25,000,000, that has to be refused.
    const BadInput cases[] = {
        {"origin",
         [] {
             GridGraph({kNaN, 0}, 1, 4, 4);
         },
         "origin"},
        {"zero cell", [] { GridGraph({}, 0, 4, 4); }, "cell size must be a positive finite number, got 0"},
        {"negative cell", [] { GridGraph({}, -1, 4, 4); }, "cell size"},
        {"infinite cell", [] { GridGraph({}, kInf, 4, 4); }, "cell size"},
        {"no width", [] { GridGraph({}, 1, 0, 4); }, "width and height must be from 1 to 32767, got 0 x 4"},
        {"negative height", [] { GridGraph({}, 1, 4, -3); }, "got 4 x -3"},
        {"too many nodes", [] { GridGraph({}, 1, 5000, 5000); }, "5000 x 5000 nodes exceed the limit"},
        {"two-point polygon", [&] { GridGraph({}, 1, 4, 4).AddAreaPolygon(twoPoints, "yard"); },
         "polygon area of part \"yard\" has 2 points, needs at least 3"},
        {"non-finite polygon point", [&] { GridGraph({}, 1, 4, 4).AddObstaclePolygon(nanPoint, "rocks"); },
         "point 2 of polygon obstacle of part \"rocks\" is not finite"},
        {"non-finite rectangle",
         [] {
             GridGraph({}, 1, 4, 4).AddArea({0, 0}, {kInf, 1}, "yard");
         },
         "rectangle area of part \"yard\" has a corner that is not finite"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act();
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(GridGraph, RectanglesCountByCentreAndObstaclesByOverlap) {
    GridGraph graph({0, 0}, 1, 8, 4);
    graph.AddArea({0, 0}, {8, 4});
    // Its sides lie on cell edges: the cells inside it are blocked, the ones it touches are not.
    graph.AddObstacle({1, 1}, {3, 3});
    // Reaches into the inside of cells 5 and 6 of row 0 by a tenth of a cell.
    graph.AddObstacle({5.9f, -2}, {6.1f, 0.1f});
    // In the picture the top row is the highest y: the obstacle in row 0 shows up in the last
    // string.
    graph.Scan();
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{
                                  "........",
                                  ".##.....",
                                  ".##.....",
                                  ".....##.",
                              }));
}

TEST(GridGraph, PolygonsFillByCentreAndSmallObstaclesStillBlock) {
    GridGraph graph({0, 0}, 1, 8, 6);
    // A right triangle with its long side on the diagonal x = y: a cell is in when its centre is.
    const std::vector<Vec2> triangle = {{0, 0}, {6, 0}, {6, 6}};
    // Row 1 has its centres at y = 1.5, so those from x = 1.5 to 5.5 are inside and cells 1 to 5
    // open. Columns 6 and 7 have centres beyond x = 6; no area covers them, so they stay blocked.
    graph.AddAreaPolygon(triangle);
    // A speck far smaller than a cell blocks the cell holding it.
    const std::vector<Vec2> speck = {{4.4f, 1.4f}, {4.6f, 1.4f}, {4.5f, 1.6f}};
    graph.AddObstaclePolygon(speck);
    graph.Scan();
    // The centres on the diagonal itself (x = y) lie on the edge and count as inside.
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{
                                  "#####.##",
                                  "####..##",
                                  "###...##",
                                  "##....##",
                                  "#...#.##",
                                  "......##",
                              }));
}

TEST(GridGraph, ThinDiagonalObstacleBlocksEveryCellItCrosses) {
    GridGraph graph({0, 0}, 1, 5, 5);
    graph.AddArea({0, 0}, {5, 5});
    // A sliver along the line from (0.2, 0.5) to (4.8, 4.5), much thinner than a cell.
    const std::vector<Vec2> sliver = {{0.2f, 0.5f}, {4.8f, 4.5f}, {4.8f, 4.52f}};
    // Testing centres would miss most of these cells. The line reaches y = 3 at about x = 3.08, so
    // it only clips a corner of cell (3, 2), far from its centre (3.5, 2.5), and that cell must
    // still be blocked.
    graph.AddObstaclePolygon(sliver);
    graph.Scan();
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{
                                  "....#",
                                  "...##",
                                  ".###.",
                                  "##...",
                                  "#....",
                              }));
}

TEST(GridGraph, ClosedPartBlocksItsCellsAndItsObstaclesBlockNothing) {
    GridGraph graph({0, 0}, 1, 6, 2);
    graph.AddArea({0, 0}, {6, 2}, "base");
    graph.AddArea({2, 0}, {4, 2}, "gate");       // overlaps the open base
    graph.AddObstacle({4, 0}, {5, 1}, "fence");  // in a part that is closed below
    graph.SetPartOpen("fence", false);           // its obstacle counts for nothing
    graph.Scan();
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{"......", "......"}));

    // A closed area wins over an open one: columns 2 and 3 become blocked although the base covers
    // them too.
    graph.SetPartOpen("gate", false);  // rescans at once
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{"..##..", "..##.."}));
    // Opening a part can also block cells: its obstacle now counts, and cell (4, 0) closes.
    graph.SetPartOpen("fence", true);
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{"..##..", "..###."}));
    EXPECT_FALSE(graph.IsPartOpen("gate"));
    // A name that no shape uses counts as open.
    EXPECT_TRUE(graph.IsPartOpen("never named"));
}

TEST(GridGraph, ShapesChangeOnlyAtScanAndGenerationMovesOnlyOnChange) {
    GridGraph graph({0, 0}, 1, 4, 1);
    EXPECT_EQ(graph.ScanGeneration(), 0u);
    const auto left = graph.AddArea({0, 0}, {2, 1}, "left");
    graph.AddArea({2, 0}, {4, 1}, "right");
    EXPECT_FALSE(graph.IsWalkableAt(0, 0)) << "shapes wait for the scan";
    graph.Scan();
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{"...."}));
    EXPECT_EQ(graph.ScanGeneration(), 1u);
    // The opened generation is the scan generation at which cells last became walkable. Closing
    // "right" below moves the first to 2 and leaves this one at 1; reopening it brings both to 3.
    EXPECT_EQ(graph.OpenedGeneration(), 1u);

    graph.Scan();
    EXPECT_EQ(graph.ScanGeneration(), 1u) << "a scan that changes nothing keeps the generation";
    graph.SetPartOpen("right", true);
    EXPECT_EQ(graph.ScanGeneration(), 1u) << "already open";

    graph.SetPartOpen("right", false);
    EXPECT_EQ(graph.ScanGeneration(), 2u);
    EXPECT_EQ(graph.OpenedGeneration(), 1u) << "closing opens nothing";
    graph.SetPartOpen("right", true);
    EXPECT_EQ(graph.ScanGeneration(), 3u);
    EXPECT_EQ(graph.OpenedGeneration(), 3u);

    EXPECT_TRUE(graph.RemoveShape(left));
    EXPECT_FALSE(graph.RemoveShape(left));
    // The result is the number of shapes removed, here the one area.
    EXPECT_EQ(graph.RemovePart("right"), 1);
    EXPECT_TRUE(graph.IsWalkableAt(0, 0)) << "removals wait for the scan too";
    graph.Scan();
    // With no area left nothing is walkable, since a cell is blocked unless an area opens it.
    EXPECT_EQ(Picture(graph), (std::vector<std::string>{"####"}));
    EXPECT_EQ(graph.ShapeCount(), 0);
}

TEST(GridGraph, NearestWalkableFromInsideBlockedAndOutside) {
    const TextMap map({
        "#####",
        "#...#",
        "#.###",
        "#####",
    });
    const GridGraph& g = map.graph;
    // Wraps the index in an optional, so that it compares directly with what NearestWalkable
    // returns.
    auto at = [&](int x, int y) { return std::optional<int>(g.NodeIndex(x, y)); };
    EXPECT_EQ(g.NearestWalkable({2.5f, 2.5f}), at(2, 2)) << "a walkable cell is its own nearest";
    EXPECT_EQ(g.NearestWalkable({3.9f, 1.2f}), at(3, 2)) << "from a blocked cell";
    EXPECT_EQ(g.NearestWalkable({1.2f, 0.3f}), at(1, 1));
    // The height decides between the cells of column 1: y = 1.6 lies in row 1, so (1, 1) is nearer
    // than (1, 2).
    EXPECT_EQ(g.NearestWalkable({-40, 1.6f}), at(1, 1)) << "from far outside the grid";
    EXPECT_EQ(g.NearestWalkable({100, 100}), at(3, 2));
    EXPECT_EQ(g.NearestWalkable({kNaN, 0}), std::nullopt);

    GridGraph empty({0, 0}, 1, 3, 3);
    empty.Scan();
    // A grid without areas has no walkable cell, so even a point inside it gets no answer.
    EXPECT_EQ(empty.NearestWalkable({1, 1}), std::nullopt);
    EXPECT_EQ(empty.NodeAt({3, 0}), std::nullopt) << "the top and right edges are outside";
    EXPECT_EQ(empty.NodeAt({2.99f, 0}), std::optional<int>(2));
}

TEST(GridGraph, LineOfSightNeverSqueezesBetweenBlockedCorners) {
    const TextMap map({
        "..#..",
        ".#...",
        ".....",
    });
    const GridGraph& g = map.graph;
    EXPECT_TRUE(g.LineOfSight({0.5f, 0.5f}, {4.5f, 0.5f}));
    // The line rises 1 over 4, so it reaches y = 1 at x = 2.5, already past the blocked cell,
    // which ends at x = 2.
    EXPECT_TRUE(g.LineOfSight({0.5f, 0.5f}, {4.5f, 1.5f})) << "passes right of the blocked cell (1, 1)";
    EXPECT_FALSE(g.LineOfSight({0.5f, 0.5f}, {2.5f, 2.5f})) << "through the blocked cell (1, 1)";
    // From the open cell (1, 2) to the open cell (2, 1) through their shared corner, which the
    // blocked cells (1, 1) and (2, 2) also touch.
    EXPECT_FALSE(g.LineOfSight({1.5f, 2.5f}, {2.5f, 1.5f}));
    EXPECT_FALSE(g.LineOfSight({0.5f, 0.5f}, {5.5f, 0.5f})) << "an end outside the grid";
    // A line of no length is clear when its point lies in an open cell.
    EXPECT_TRUE(g.LineOfSight({3.2f, 1.7f}, {3.2f, 1.7f}));
}

TEST(GridGraph, RegionsDoNotJoinThroughCorners) {
    const TextMap map({
        "..#..",
        "..#..",
        "###..",
        "...#.",
    });
    const GridGraph& g = map.graph;
    auto region = [&](int x, int y) { return g.Region(g.NodeIndex(x, y)); };
    EXPECT_EQ(region(0, 3), region(1, 2));
    EXPECT_EQ(region(3, 3), region(4, 0));
    EXPECT_NE(region(0, 3), region(3, 3));
    EXPECT_NE(region(2, 0), region(4, 0)) << "(2, 0) meets (3, 1) only at a corner";
    // Blocked cells share the value -1 in place of a region number.
    EXPECT_EQ(region(2, 1), -1);
}

// A rescan updates the tables only around the cells that changed; after any run of changes they
// must equal those of a graph scanned once from the same shapes. The grid is mostly open, so that
// runs are long and a change reaches far along them.
TEST(GridGraph, RescansAfterChangesEqualAScanFromScratch) {
    struct Box {
        Vec2 a, b;
        const char* part;
    };
    // These are obstacles, so an open part blocks and a closed one leaves a gap. With "gate" open,
    // row 20 is one wall from x = 5 to 34; with it closed, cells 18 to 21 are free.
    const Box walls[] = {{{5, 20}, {18, 21}, ""},  {{18, 20}, {22, 21}, "gate"}, {{30, 4}, {31, 9}, "door"},
                         {{22, 20}, {34, 21}, ""}, {{8, 6}, {9, 7}, "door"},     {{36, 26}, {37, 27}, ""}};
    auto build = [&](GridGraph& g, bool gate, bool door) {
        // Shape changes wait for the scan, so the reused graph still holds the previous step's
        // tables when Scan runs below. That is what makes it an update and not a first scan.
        g.ClearShapes();
        g.AddArea({0, 0}, {40, 30});
        for (const Box& w : walls)
            g.AddObstacle(w.a, w.b, w.part);
        g.SetPartOpen("gate", gate, false);
        g.SetPartOpen("door", door, false);
        g.Scan();
    };
    GridGraph rescanned({0, 0}, 1, 40, 30);
    // After the first step each one flips a single part, and the last returns to the first state,
    // so both walls are taken away and put back.
    const std::pair<bool, bool> steps[] = {
        {true, true}, {false, true}, {false, false}, {true, false}, {true, true}};
    for (const auto& [gate, door] : steps) {
        build(rescanned, gate, door);
        GridGraph fresh({0, 0}, 1, 40, 30);
        build(fresh, gate, door);
        for (int node = 0; node < fresh.NodeCount(); ++node) {
            ASSERT_EQ(rescanned.Moves(node), fresh.Moves(node)) << node;
            // The numbers themselves must match, not just the grouping, so a rescan has to number
            // regions exactly as a first scan does.
            ASSERT_EQ(rescanned.Region(node), fresh.Region(node)) << node;
            for (int d = 0; d < 8; ++d)
                ASSERT_EQ(rescanned.JumpRun(node, d), fresh.JumpRun(node, d)) << node << " direction " << d;
        }
    }
}
