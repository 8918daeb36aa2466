#include "engine/nav/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Open-list order: the lower f first; among equal f the deeper node (higher g), which walks
// straight at the goal instead of widening across a plateau of equal estimates.
bool Later(float fa, float ga, float fb, float gb) {
    return fa > fb || (fa == fb && ga < gb);
}

// The index of a step direction in GridGraph::kStepX/kStepY, by (dy + 1) * 3 + (dx + 1).
constexpr int kDirection[9] = {7, 3, 6, 1, -1, 0, 5, 2, 4};

float Octile(int dx, int dy) {
    dx = std::abs(dx), dy = std::abs(dy);
    const int diagonal = std::min(dx, dy);
    return static_cast<float>(dx + dy - 2 * diagonal) * PathFinder::kStraightCost +
           static_cast<float>(diagonal) * PathFinder::kDiagonalCost;
}

// Jump point search on the grid without corner cutting: from a node, a straight or diagonal
// run goes on as long as no other path could reach the cells beside it as cheaply, and only
// the node where that stops (a jump point) enters the open list. Every cheapest path is
// still found, with far fewer open-list entries than plain A* on open ground.
//
// A straight run stops at a node with a forced neighbour, or at the goal; a diagonal run
// stops where a straight run along one of its parts would reach a jump point, or where it
// crosses the goal's row or column while heading towards the goal (a straight run from there
// may reach the goal; if not, the node is one more entry, which costs nothing in optimality).
// The runs without the goal are GridGraph::JumpRun, computed at the scan, so a jump costs the
// same however far it goes.
int Jump(const GridGraph& g, int x, int y, int dx, int dy, int gx, int gy) {
    const int run = g.JumpRun(g.NodeIndex(x, y), kDirection[(dy + 1) * 3 + (dx + 1)]);
    const int steps = run > 0 ? run : -run;
    int ahead;  // steps to the goal (straight) or to the goal's row or column (diagonal)
    if (dx != 0 && dy != 0) {
        const int ax = (gx - x) * dx, ay = (gy - y) * dy;
        ahead = ax > 0 && ay > 0 ? std::min(ax, ay) : -1;
    } else if (dx != 0) {
        ahead = gy == y ? (gx - x) * dx : -1;
    } else {
        ahead = gx == x ? (gy - y) * dy : -1;
    }
    if (ahead > 0 && ahead <= steps) return g.NodeIndex(x + dx * ahead, y + dy * ahead);
    return run > 0 ? g.NodeIndex(x + dx * run, y + dy * run) : -1;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

void PathFinder::Prepare(const GridGraph& graph) {
    const auto n = static_cast<std::size_t>(graph.NodeCount());
    if (state_.size() != n) {
        state_.assign(n, {});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        // The stamp wrapped: old stamps could match again, so clear them once.
        std::fill(state_.begin(), state_.end(), NodeState{});
        stamp_ = 1;
    }
}

bool PathFinder::FindNodePath(const GridGraph& graph, int start, int goal, std::vector<int>& out) {
    out.clear();
    ++searches_;
    lastExpanded_ = 0;
    lastCost_ = 0;
    const int count = graph.NodeCount();
    if (start < 0 || goal < 0 || start >= count || goal >= count) return false;
    if (!graph.IsWalkable(start) || !graph.IsWalkable(goal)) return false;
    // Different regions: nothing joins them, and A* would only learn that by exhausting the
    // start's region.
    if (graph.Region(start) != graph.Region(goal)) return false;

    Prepare(graph);
    const int gx = graph.NodeX(goal), gy = graph.NodeY(goal);
    auto later = [](const Open& a, const Open& b) { return Later(a.f, a.g, b.f, b.g); };

    open_.clear();
    const auto s = static_cast<std::size_t>(start);
    state_[s] = {0.0f, -1, stamp_, 0};
    open_.push_back({Octile(graph.NodeX(start) - gx, graph.NodeY(start) - gy), 0.0f, start});
    bool found = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const int node = open_.back().node;
        open_.pop_back();
        const auto ni = static_cast<std::size_t>(node);
        NodeState& here = state_[ni];
        if (here.closed == stamp_) continue;  // an older, costlier entry of a finished node
        here.closed = stamp_;
        ++lastExpanded_;
        if (node == goal) {
            found = true;
            break;
        }
        const int x = graph.NodeX(node), y = graph.NodeY(node);
        const float g = here.cost;

        // The directions worth a run: all from the start; from a node reached diagonally, on
        // along the diagonal and its two parts; from a node reached straight, ahead, the two
        // sides (its forced neighbours) and the diagonals between.
        int dirs[8][2];
        int n = 0;
        auto add = [&](int dx, int dy) { dirs[n][0] = dx, dirs[n][1] = dy, ++n; };
        if (here.parent < 0) {
            for (int d = 0; d < 8; ++d)
                add(GridGraph::kStepX[d], GridGraph::kStepY[d]);
        } else {
            const int dx = Sign(x - graph.NodeX(here.parent)), dy = Sign(y - graph.NodeY(here.parent));
            if (dx != 0 && dy != 0) {
                add(dx, dy), add(dx, 0), add(0, dy);
            } else if (dx != 0) {
                add(dx, 0), add(dx, 1), add(dx, -1), add(0, 1), add(0, -1);
            } else {
                add(0, dy), add(1, dy), add(-1, dy), add(1, 0), add(-1, 0);
            }
        }
        for (int k = 0; k < n; ++k) {
            const int dx = dirs[k][0], dy = dirs[k][1];
            const int next = Jump(graph, x, y, dx, dy, gx, gy);
            if (next < 0) continue;
            const auto mi = static_cast<std::size_t>(next);
            NodeState& there = state_[mi];
            if (there.closed == stamp_) continue;
            const int nx = graph.NodeX(next), ny = graph.NodeY(next);
            const float ng = g + Octile(nx - x, ny - y);
            if (there.seen == stamp_ && ng >= there.cost) continue;
            there = {ng, node, stamp_, 0};
            open_.push_back({ng + Octile(nx - gx, ny - gy), ng, next});
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    if (!found) return false;
    // Jump points back to the start, each run filled in cell by cell (runs are straight or
    // diagonal; the signs are taken at every cell all the same).
    for (int node = goal; node != start;) {
        const int parent = state_[static_cast<std::size_t>(node)].parent;
        const int px = graph.NodeX(parent), py = graph.NodeY(parent);
        for (int x = graph.NodeX(node), y = graph.NodeY(node); x != px || y != py;) {
            out.push_back(graph.NodeIndex(x, y));
            x += Sign(px - x), y += Sign(py - y);
        }
        node = parent;
    }
    out.push_back(start);
    std::reverse(out.begin(), out.end());
    lastCost_ = state_[static_cast<std::size_t>(goal)].cost;
    return true;
}

bool PathFinder::FindPath(const GridGraph& graph, Vec2 from, Vec2 to, std::vector<Vec2>& out) {
    out.clear();
    auto walkableNodeFor = [&graph](Vec2 p) {
        auto node = graph.NodeAt(p);
        if (node && graph.IsWalkable(*node)) return node;
        return graph.NearestWalkable(p);
    };
    const auto startNode = walkableNodeFor(from);
    const auto goalNode = walkableNodeFor(to);
    if (!startNode || !goalNode) {
        ++searches_;
        lastExpanded_ = 0;
        lastCost_ = 0;
        return false;
    }
    if (!FindNodePath(graph, *startNode, *goalNode, nodes_)) return false;

    Vec2 end = to;
    if (graph.NodeAt(to) != goalNode) {
        // The point of the goal cell nearest to the target, kept a hair inside the cell so
        // that it does not sit on the edge of the blocked cell beyond.
        const Vec2 c = graph.NodeCenter(*goalNode);
        const float half = graph.CellSize() * 0.499f;
        end = {std::clamp(to.x, c.x - half, c.x + half), std::clamp(to.y, c.y - half, c.y + half)};
    }

    corners_.clear();
    corners_.push_back(from);
    for (int node : nodes_)
        corners_.push_back(graph.NodeCenter(node));
    corners_.push_back(end);

    // Pull the string: from each kept point, go on to the furthest later point still in clear
    // sight, found by doubling the reach and then halving the gap, so a long path costs a few
    // sight lines per turn rather than one per cell. The next point is taken even when it is
    // not in sight, which only happens when leaving a blocked start.
    out.push_back(corners_.front());
    const std::size_t last = corners_.size() - 1;
    std::size_t anchor = 0;
    while (anchor + 1 < last) {
        std::size_t good = anchor + 1, bad = last + 1;
        for (std::size_t reach = 2;; reach *= 2) {
            const std::size_t probe = std::min(anchor + reach, last);
            if (!graph.LineOfSight(corners_[anchor], corners_[probe])) {
                bad = probe;
                break;
            }
            good = probe;
            if (probe == last) break;
        }
        while (bad - good > 1) {
            const std::size_t mid = good + (bad - good) / 2;
            (graph.LineOfSight(corners_[anchor], corners_[mid]) ? good : bad) = mid;
        }
        if (good == last) break;
        out.push_back(corners_[good]);
        anchor = good;
    }
    out.push_back(corners_.back());
    return true;
}

}  // namespace engine
