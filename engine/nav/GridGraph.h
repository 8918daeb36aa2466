#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A walkable grid over a world rectangle. Node (x, y) covers the square from
// origin + (x, y) * cellSize to origin + (x + 1, y + 1) * cellSize; y grows upwards like the
// world's y. Nodes are numbered y * width + x.
//
// Walkability comes from declared shapes, each belonging to a named part (the empty name is a
// part like any other). A cell is walkable when its centre lies inside an area of an open part,
// inside no area of a closed part, and the cell overlaps no obstacle of an open part. Closing a
// part therefore blocks its cells even where an open part overlaps them; an obstacle declared in
// a closed part blocks nothing.
//
// Adding and removing shapes takes effect at the next `Scan()`. Opening or closing a part
// rescans at once. `ScanGeneration()` moves on only when a scan changed some cell, so agents
// keep their paths across rescans that change nothing.
//
// Movement is to the 8 neighbours; a diagonal step needs both cells beside it walkable, so a
// path never cuts the corner of a blocked cell.
class GridGraph {
  public:
    using ShapeId = std::uint32_t;
    // Node count above which a grid is refused rather than allocated.
    static constexpr std::int64_t kMaxNodes = 4 * 1024 * 1024;
    // Longest side: the jump runs are kept in 16 bits.
    static constexpr int kMaxSide = 32767;

    // Throws engine::Error for a non-finite origin, a cell size that is not a positive finite
    // number, a width or height below 1 or above kMaxSide, or more than kMaxNodes nodes.
    GridGraph(Vec2 origin, float cellSize, int width, int height);

    Vec2 Origin() const { return origin_; }
    float CellSize() const { return cellSize_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int NodeCount() const { return width_ * height_; }

    // Declarations. Rectangles are given by two opposite corners; polygons by at least three
    // points in order (either winding; a self-crossing polygon fills by the even-odd rule).
    // Shapes may reach beyond the grid; the part outside is ignored. Throws engine::Error for
    // non-finite points or a polygon of fewer than three points.
    ShapeId AddArea(Vec2 cornerA, Vec2 cornerB, std::string_view part = {});
    ShapeId AddAreaPolygon(std::span<const Vec2> points, std::string_view part = {});
    ShapeId AddObstacle(Vec2 cornerA, Vec2 cornerB, std::string_view part = {});
    ShapeId AddObstaclePolygon(std::span<const Vec2> points, std::string_view part = {});
    // Whether a shape of that id existed.
    bool RemoveShape(ShapeId id);
    // Removes every shape of the part; returns how many. The part's open state is kept.
    int RemovePart(std::string_view part);
    // Removes every shape; part states are kept. Takes effect at the next Scan().
    void ClearShapes() { shapes_.clear(); }
    int ShapeCount() const { return static_cast<int>(shapes_.size()); }

    // Parts are open until closed. A part can be opened or closed before any shape names it;
    // its shapes then take that state. A change rescans, unless `scan` is false (the change
    // then waits for the next Scan()).
    void SetPartOpen(std::string_view part, bool open, bool scan = true);
    bool IsPartOpen(std::string_view part) const;

    // Rebuilds walkability from the declared shapes and the part states.
    void Scan();
    // Moves on at every scan that changed some cell (0 before the first such scan).
    std::uint64_t ScanGeneration() const { return generation_; }
    // The last generation whose scan made some cell walkable. A path found at a later or equal
    // generation cannot have been made shorter since; one found before it may have.
    std::uint64_t OpenedGeneration() const { return openedGeneration_; }

    // Geometry and lookup.
    int NodeX(int node) const { return node % width_; }
    int NodeY(int node) const { return node / width_; }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int NodeIndex(int x, int y) const { return y * width_ + x; }
    Vec2 NodeCenter(int node) const;
    // The node whose cell holds the point; none outside the grid.
    std::optional<int> NodeAt(Vec2 point) const;
    // The walkable node whose centre is nearest to the point (inside or outside the grid); none
    // when no node is walkable.
    std::optional<int> NearestWalkable(Vec2 point) const;
    bool IsWalkable(int node) const { return walkable_[static_cast<std::size_t>(node)] != 0; }
    bool IsWalkableAt(int x, int y) const { return InGrid(x, y) && IsWalkable(NodeIndex(x, y)); }
    // Whether the straight segment touches only walkable cells. A segment through the exact
    // corner of a cell counts as touching it, so a clear line never squeezes between two
    // diagonally placed blocked cells. False when either end is outside the grid.
    bool LineOfSight(Vec2 from, Vec2 to) const;
    // Walkable nodes are in the same region exactly when a path joins them; -1 for a blocked
    // node.
    int Region(int node) const { return region_[static_cast<std::size_t>(node)]; }
    // Bit d is set when the step in direction d is allowed from the node (see kStepX/kStepY).
    std::uint8_t Moves(int node) const { return moves_[static_cast<std::size_t>(node)]; }
    // The run from the node in direction d (see kStepX/kStepY) for jump point search: k > 0
    // when the k-th node along it is a jump point, -k when k steps are possible and none of
    // them reaches one. Along a straight direction a jump point is a node with a forced
    // neighbour (an open cell beside it whose counterpart beside the node before is blocked);
    // along a diagonal it is a node from which a straight run along either part of the
    // diagonal reaches a jump point.
    int JumpRun(int node, int d) const {
        return jumps_[static_cast<std::size_t>(node) * 8 + static_cast<std::size_t>(d)];
    }

    // The 8 step directions: 4 straight ones first, then the diagonals.
    static constexpr int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kStepY[8] = {0, 0, 1, -1, 1, 1, -1, -1};

  private:
    enum class ShapeKind : std::uint8_t { AreaRect, AreaPolygon, ObstacleRect, ObstaclePolygon };
    struct Shape {
        ShapeId id;
        int part;
        ShapeKind kind;
        Vec2 min, max;             // bounds; the rectangle itself for the rectangle kinds
        std::vector<Vec2> points;  // polygon kinds only
    };
    struct Part {
        std::string name;
        bool open = true;
    };

    ShapeId AddShape(ShapeKind kind, Vec2 a, Vec2 b, std::span<const Vec2> points, std::string_view part);
    int PartIndex(std::string_view part);
    void MarkCentersInRect(Vec2 min, Vec2 max, std::uint8_t flag);
    void MarkCentersInPolygon(const std::vector<Vec2>& points, std::uint8_t flag);
    void MarkOverlappingRect(Vec2 min, Vec2 max, std::uint8_t flag);
    void MarkSegment(Vec2 a, Vec2 b, std::uint8_t flag);
    // Brings the derived tables up to date after the cells in [x0, x1] x [y0, y1] changed.
    void BuildDerived(int x0, int x1, int y0, int y1);
    // The straight runs in direction d of the nodes in [xLow, xHigh] x [yLow, yHigh]; along a
    // row the range must hold whole rows, along a column whole columns.
    void BuildStraightJumps(int d, int xLow, int xHigh, int yLow, int yHigh);
    // The diagonal runs in direction d after the straight runs of the rows [rowLow, rowHigh] and
    // the columns [columnLow, columnHigh] were rebuilt.
    void BuildDiagonalJumps(int d, int rowLow, int rowHigh, int columnLow, int columnHigh);
    // Calls visit(x, y) for every cell the segment touches, in order, until visit returns false;
    // cells may lie outside the grid. Returns false when stopped.
    template <typename Visit>
    bool TraceSegment(Vec2 from, Vec2 to, Visit&& visit) const;

    Vec2 origin_;
    float cellSize_;
    int width_, height_;

    std::vector<Shape> shapes_;
    std::vector<Part> parts_;
    std::map<std::string, int, std::less<>> partIndex_;
    ShapeId nextShapeId_ = 1;

    std::vector<std::uint8_t> flags_;     // scan scratch: what covers each cell
    std::vector<std::uint8_t> walkable_;  // 1 walkable, 0 blocked
    std::vector<std::uint8_t> padded_;    // walkable_ with a border, (width + 2) x (height + 2)
    int stride_;
    std::vector<std::uint8_t> moves_;
    std::vector<int> region_;
    std::vector<std::int16_t> jumps_;  // 8 a node
    std::vector<int> fill_;            // flood-fill stack
    std::vector<float> cross_;         // polygon scanline crossings
    std::uint64_t generation_ = 0;
    std::uint64_t openedGeneration_ = 0;
};

}  // namespace engine
