#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/nav/GridGraph.h"

namespace engine {

// A* over a GridGraph with the octile distance as heuristic, expanding jump points only (jump
// point search, which finds the same cheapest paths with far fewer open-list entries). The
// search buffers live in the finder and are reused: a node's cost and parent count only when
// its stamp equals the current search's, so nothing is cleared between searches, and once the
// buffers have grown to the graph and the longest path, a search allocates nothing. One finder
// serves any number of agents, one search at a time (main thread).
class PathFinder {
  public:
    // Step costs in cell units.
    static constexpr float kStraightCost = 1.0f;
    static constexpr float kDiagonalCost = 1.41421356f;

    // The cheapest node path from start to goal, both ends included, into `out`. False (and
    // `out` empty) when a node is out of range or blocked, or no path joins them.
    bool FindNodePath(const GridGraph& graph, int start, int goal, std::vector<int>& out);

    // A world path from `from` to `to` into `out`: it starts at `from` and ends at `to` when
    // `to` lies in a walkable cell, else at the point nearest to `to` in the nearest walkable
    // cell. A start in a blocked cell or outside the grid leaves from the nearest walkable
    // node. The corners of the node path are pulled tight where the grid gives a clear line, so
    // the points are the turns of the path, not every cell. False (and `out` empty) when no
    // walkable node can be found for an end, or the ends lie in different regions.
    bool FindPath(const GridGraph& graph, Vec2 from, Vec2 to, std::vector<Vec2>& out);

    // The cost of the last node path found, in cell units (straight step 1, diagonal sqrt 2).
    float LastCost() const { return lastCost_; }
    // Nodes taken from the open list by the last search.
    int LastExpanded() const { return lastExpanded_; }
    // Searches run since construction, found or not.
    std::uint64_t SearchCount() const { return searches_; }

  private:
    struct Open {
        float f, g;
        int node;
    };
    void Prepare(const GridGraph& graph);

    // One record a node, so that looking at a node touches one cache line.
    struct NodeState {
        float cost = 0;
        int parent = -1;
        std::uint32_t seen = 0;    // cost and parent hold this search's values
        std::uint32_t closed = 0;  // node done in this search
    };
    std::vector<NodeState> state_;
    std::uint32_t stamp_ = 0;
    std::vector<Open> open_;
    std::vector<int> nodes_;
    std::vector<Vec2> corners_;
    float lastCost_ = 0;
    int lastExpanded_ = 0;
    std::uint64_t searches_ = 0;
};

}  // namespace engine
