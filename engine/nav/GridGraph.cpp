#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Error.h"

namespace engine {

namespace {

// What covers a cell during a scan. A cell is walkable when exactly kOpenArea is set.
constexpr std::uint8_t kOpenArea = 1;
constexpr std::uint8_t kClosedArea = 2;
constexpr std::uint8_t kObstacle = 4;

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

std::string PointText(Vec2 p) {
    // Appended piece by piece: a "literal" + std::string chain here trips a false -Wrestrict
    // of g++ 12 in optimised builds.
    std::string text = "(";
    text += std::to_string(p.x);
    text += ", ";
    text += std::to_string(p.y);
    text += ")";
    return text;
}

// A cell coordinate from a real one, clamped into [lo, hi] before the conversion so that far
// away points never overflow an int.
int ClampToInt(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return static_cast<int>(v);
}

}  // namespace

template <typename Visit>
bool GridGraph::TraceSegment(Vec2 from, Vec2 to, Visit&& visit) const {
    // Cell walk along the segment in cell units (Amanatides and Woo). Where the segment passes
    // a cell corner exactly, both cells beside the corner are visited before the diagonal one.
    const double cs = cellSize_;
    const double ax = (static_cast<double>(from.x) - origin_.x) / cs;
    const double ay = (static_cast<double>(from.y) - origin_.y) / cs;
    const double bx = (static_cast<double>(to.x) - origin_.x) / cs;
    const double by = (static_cast<double>(to.y) - origin_.y) / cs;
    int x = static_cast<int>(std::floor(ax));
    int y = static_cast<int>(std::floor(ay));
    const double dx = bx - ax, dy = by - ay;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double tdx = sx != 0 ? 1.0 / std::fabs(dx) : kInf;
    const double tdy = sy != 0 ? 1.0 / std::fabs(dy) : kInf;
    double tmx = sx > 0 ? (x + 1 - ax) / dx : (sx < 0 ? (ax - x) / -dx : kInf);
    double tmy = sy > 0 ? (y + 1 - ay) / dy : (sy < 0 ? (ay - y) / -dy : kInf);
    if (!visit(x, y)) return false;
    constexpr double kCornerEps = 1e-9;
    while (std::min(tmx, tmy) <= 1.0) {
        if (std::fabs(tmx - tmy) <= kCornerEps) {
            if (!visit(x + sx, y) || !visit(x, y + sy)) return false;
            x += sx, y += sy;
            tmx += tdx, tmy += tdy;
        } else if (tmx < tmy) {
            x += sx;
            tmx += tdx;
        } else {
            y += sy;
            tmy += tdy;
        }
        if (!visit(x, y)) return false;
    }
    return true;
}

GridGraph::GridGraph(Vec2 origin, float cellSize, int width, int height)
    : origin_(origin), cellSize_(cellSize), width_(width), height_(height) {
    if (!Finite(origin)) throw Error("GridGraph: origin " + PointText(origin) + " is not finite");
    if (!(cellSize > 0) || !std::isfinite(cellSize))
        throw Error("GridGraph: cell size must be a positive finite number, got " + std::to_string(cellSize));
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw Error("GridGraph: width and height must be from 1 to " + std::to_string(kMaxSide) + ", got " +
                    std::to_string(width) + " x " + std::to_string(height));
    if (static_cast<std::int64_t>(width) * height > kMaxNodes)
        throw Error("GridGraph: " + std::to_string(width) + " x " + std::to_string(height) +
                    " nodes exceed the limit of " + std::to_string(kMaxNodes));
    const auto n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    flags_.assign(n, 0);
    walkable_.assign(n, 0);
    stride_ = width + 2;
    padded_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height + 2), 0);
    moves_.assign(n, 0);
    region_.assign(n, -1);
    jumps_.assign(n * 8, 0);
}

GridGraph::ShapeId GridGraph::AddArea(Vec2 cornerA, Vec2 cornerB, std::string_view part) {
    return AddShape(ShapeKind::AreaRect, cornerA, cornerB, {}, part);
}

GridGraph::ShapeId GridGraph::AddAreaPolygon(std::span<const Vec2> points, std::string_view part) {
    return AddShape(ShapeKind::AreaPolygon, {}, {}, points, part);
}

GridGraph::ShapeId GridGraph::AddObstacle(Vec2 cornerA, Vec2 cornerB, std::string_view part) {
    return AddShape(ShapeKind::ObstacleRect, cornerA, cornerB, {}, part);
}

GridGraph::ShapeId GridGraph::AddObstaclePolygon(std::span<const Vec2> points, std::string_view part) {
    return AddShape(ShapeKind::ObstaclePolygon, {}, {}, points, part);
}

GridGraph::ShapeId GridGraph::AddShape(ShapeKind kind, Vec2 a, Vec2 b, std::span<const Vec2> points,
                                       std::string_view part) {
    const bool polygon = kind == ShapeKind::AreaPolygon || kind == ShapeKind::ObstaclePolygon;
    const char* what = (kind == ShapeKind::AreaRect || kind == ShapeKind::AreaPolygon) ? "area" : "obstacle";
    const std::string where = std::string(what) + " of part \"" + std::string(part) + "\"";
    Shape shape{nextShapeId_, 0, kind, {}, {}, {}};
    if (polygon) {
        if (points.size() < 3)
            throw Error("GridGraph: polygon " + where + " has " + std::to_string(points.size()) +
                        " points, needs at least 3");
        shape.min = shape.max = points[0];
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!Finite(points[i]))
                throw Error("GridGraph: point " + std::to_string(i) + " of polygon " + where +
                            " is not finite");
            shape.min = {std::min(shape.min.x, points[i].x), std::min(shape.min.y, points[i].y)};
            shape.max = {std::max(shape.max.x, points[i].x), std::max(shape.max.y, points[i].y)};
        }
        shape.points.assign(points.begin(), points.end());
    } else {
        if (!Finite(a) || !Finite(b))
            throw Error("GridGraph: rectangle " + where +
                        " has a corner that is not finite: " + PointText(a) + ", " + PointText(b));
        shape.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
        shape.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    shape.part = PartIndex(part);
    ++nextShapeId_;
    shapes_.push_back(std::move(shape));
    return shapes_.back().id;
}

int GridGraph::PartIndex(std::string_view part) {
    auto it = partIndex_.find(part);
    if (it != partIndex_.end()) return it->second;
    const int index = static_cast<int>(parts_.size());
    parts_.push_back({std::string(part), true});
    partIndex_.emplace(std::string(part), index);
    return index;
}

bool GridGraph::RemoveShape(ShapeId id) {
    auto it = std::find_if(shapes_.begin(), shapes_.end(), [id](const Shape& s) { return s.id == id; });
    if (it == shapes_.end()) return false;
    shapes_.erase(it);
    return true;
}

int GridGraph::RemovePart(std::string_view part) {
    auto it = partIndex_.find(part);
    if (it == partIndex_.end()) return 0;
    const int index = it->second;
    return static_cast<int>(std::erase_if(shapes_, [index](const Shape& s) { return s.part == index; }));
}

void GridGraph::SetPartOpen(std::string_view part, bool open, bool scan) {
    Part& p = parts_[static_cast<std::size_t>(PartIndex(part))];
    if (p.open == open) return;
    p.open = open;
    if (scan) Scan();
}

bool GridGraph::IsPartOpen(std::string_view part) const {
    auto it = partIndex_.find(part);
    return it == partIndex_.end() || parts_[static_cast<std::size_t>(it->second)].open;
}

void GridGraph::Scan() {
    std::fill(flags_.begin(), flags_.end(), std::uint8_t{0});
    for (const Shape& shape : shapes_) {
        const bool open = parts_[static_cast<std::size_t>(shape.part)].open;
        switch (shape.kind) {
            case ShapeKind::AreaRect:
                MarkCentersInRect(shape.min, shape.max, open ? kOpenArea : kClosedArea);
                break;
            case ShapeKind::AreaPolygon:
                MarkCentersInPolygon(shape.points, open ? kOpenArea : kClosedArea);
                break;
            case ShapeKind::ObstacleRect:
                if (open) MarkOverlappingRect(shape.min, shape.max, kObstacle);
                break;
            case ShapeKind::ObstaclePolygon:
                if (!open) break;
                // Every cell the polygon overlaps: the ones holding its inside centres, and the
                // ones its edges pass through (which covers polygons smaller than a cell).
                MarkCentersInPolygon(shape.points, kObstacle);
                for (std::size_t i = 0; i < shape.points.size(); ++i)
                    MarkSegment(shape.points[i], shape.points[(i + 1) % shape.points.size()], kObstacle);
                break;
        }
    }
    bool opened = false, closed = false;
    // The box of the cells that changed.
    int x0 = width_, x1 = -1, y0 = height_, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_; ++x) {
            const std::size_t i = row + static_cast<std::size_t>(x);
            const std::uint8_t walkable = flags_[i] == kOpenArea ? 1 : 0;
            if (walkable == walkable_[i]) continue;
            (walkable ? opened : closed) = true;
            walkable_[i] = walkable;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (!opened && !closed) return;
    ++generation_;
    if (opened) openedGeneration_ = generation_;
    BuildDerived(x0, x1, y0, y1);
}

void GridGraph::MarkCentersInRect(Vec2 min, Vec2 max, std::uint8_t flag) {
    // Cells whose centre origin + (i + 0.5) * size lies in [min, max].
    const double cs = cellSize_;
    const int x0 = ClampToInt(std::ceil((min.x - origin_.x) / cs - 0.5), 0, width_);
    const int x1 = ClampToInt(std::floor((max.x - origin_.x) / cs - 0.5), -1, width_ - 1);
    const int y0 = ClampToInt(std::ceil((min.y - origin_.y) / cs - 0.5), 0, height_);
    const int y1 = ClampToInt(std::floor((max.y - origin_.y) / cs - 0.5), -1, height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            flags_[static_cast<std::size_t>(NodeIndex(x, y))] |= flag;
}

void GridGraph::MarkCentersInPolygon(const std::vector<Vec2>& points, std::uint8_t flag) {
    // Scanline fill through the row centres, even-odd rule. An edge counts for a row when its
    // ends lie on different sides of the row's centre line (one end strictly above).
    double minY = points[0].y, maxY = points[0].y;
    for (Vec2 p : points)
        minY = std::min<double>(minY, p.y), maxY = std::max<double>(maxY, p.y);
    const double cs = cellSize_;
    const int y0 = ClampToInt(std::ceil((minY - origin_.y) / cs - 0.5), 0, height_);
    const int y1 = ClampToInt(std::floor((maxY - origin_.y) / cs - 0.5), -1, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
        const double yc = origin_.y + (y + 0.5) * cs;
        cross_.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i];
            const Vec2 b = points[(i + 1) % points.size()];
            if ((a.y > yc) == (b.y > yc)) continue;
            const double t = (yc - a.y) / (static_cast<double>(b.y) - a.y);
            cross_.push_back(static_cast<float>(a.x + t * (static_cast<double>(b.x) - a.x)));
        }
        std::sort(cross_.begin(), cross_.end());
        for (std::size_t k = 0; k + 1 < cross_.size(); k += 2) {
            const int x0 = ClampToInt(std::ceil((cross_[k] - origin_.x) / cs - 0.5), 0, width_);
            const int x1 = ClampToInt(std::floor((cross_[k + 1] - origin_.x) / cs - 0.5), -1, width_ - 1);
            for (int x = x0; x <= x1; ++x)
                flags_[static_cast<std::size_t>(NodeIndex(x, y))] |= flag;
        }
    }
}

void GridGraph::MarkOverlappingRect(Vec2 min, Vec2 max, std::uint8_t flag) {
    // Cells sharing some inside with the rectangle; touching along an edge does not count.
    const double cs = cellSize_;
    const int x0 = ClampToInt(std::floor((min.x - origin_.x) / cs), 0, width_);
    const int x1 = ClampToInt(std::ceil((max.x - origin_.x) / cs) - 1, -1, width_ - 1);
    const int y0 = ClampToInt(std::floor((min.y - origin_.y) / cs), 0, height_);
    const int y1 = ClampToInt(std::ceil((max.y - origin_.y) / cs) - 1, -1, height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            flags_[static_cast<std::size_t>(NodeIndex(x, y))] |= flag;
}

void GridGraph::MarkSegment(Vec2 a, Vec2 b, std::uint8_t flag) {
    // Clip to the grid rectangle first (Liang-Barsky), so a far away point costs nothing.
    const double minX = origin_.x, minY = origin_.y;
    const double maxX = origin_.x + static_cast<double>(width_) * cellSize_;
    const double maxY = origin_.y + static_cast<double>(height_) * cellSize_;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - minX, maxX - a.x, a.y - minY, maxY - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return;
    }
    const Vec2 from{static_cast<float>(a.x + t0 * dx), static_cast<float>(a.y + t0 * dy)};
    const Vec2 to{static_cast<float>(a.x + t1 * dx), static_cast<float>(a.y + t1 * dy)};
    TraceSegment(from, to, [&](int x, int y) {
        if (InGrid(x, y)) flags_[static_cast<std::size_t>(NodeIndex(x, y))] |= flag;
        return true;
    });
}

void GridGraph::BuildDerived(int x0, int x1, int y0, int y1) {
    // What a cell's change reaches: its neighbours' moves; the straight runs along the rows and
    // the columns beside it (a forced neighbour is judged from the cells on either side). The
    // diagonal runs and the regions can change anywhere and are built again in full.
    const int mx0 = std::max(x0 - 1, 0), mx1 = std::min(x1 + 1, width_ - 1);
    const int my0 = std::max(y0 - 1, 0), my1 = std::min(y1 + 1, height_ - 1);
    for (int y = y0; y <= y1; ++y)
        std::copy_n(walkable_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0 + 1,
                    padded_.begin() + static_cast<std::ptrdiff_t>(y + 1) * stride_ + 1 + x0);
    // Moves from the padded cells, without a branch per neighbour.
    for (int y = my0; y <= my1; ++y) {
        const std::uint8_t* row = padded_.data() + static_cast<std::ptrdiff_t>(y + 1) * stride_ + 1;
        std::uint8_t* out = moves_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        for (int x = mx0; x <= mx1; ++x) {
            const std::uint8_t* c = row + x;
            const unsigned e = c[1], w = c[-1], n = c[stride_], s = c[-stride_];
            const unsigned ne = c[stride_ + 1], nw = c[stride_ - 1], se = c[-stride_ + 1],
                           sw = c[-stride_ - 1];
            const unsigned bits = e | w << 1 | n << 2 | s << 3 | (ne & e & n) << 4 | (nw & w & n) << 5 |
                                  (se & e & s) << 6 | (sw & w & s) << 7;
            out[x] = static_cast<std::uint8_t>(c[0] ? bits : 0u);
        }
    }
    // Without corner cutting a diagonal step joins only cells already joined through a straight
    // neighbour, so the regions are the 4-connected components.
    std::fill(region_.begin(), region_.end(), -1);
    int next = 0;
    for (int start = 0; start < NodeCount(); ++start) {
        if (!IsWalkable(start) || region_[static_cast<std::size_t>(start)] >= 0) continue;
        region_[static_cast<std::size_t>(start)] = next;
        fill_.clear();
        fill_.push_back(start);
        while (!fill_.empty()) {
            const int node = fill_.back();
            fill_.pop_back();
            const std::uint8_t bits = moves_[static_cast<std::size_t>(node)];
            for (int d = 0; d < 4; ++d) {
                if (!(bits & (1u << d))) continue;
                const int other = node + kStepX[d] + kStepY[d] * width_;
                if (region_[static_cast<std::size_t>(other)] >= 0) continue;
                region_[static_cast<std::size_t>(other)] = next;
                fill_.push_back(other);
            }
        }
        ++next;
    }
    // A straight run reads the moves along its line and the cells beside it, so the lines
    // through the changed moves and one more on either side.
    const int rowLow = std::max(my0 - 1, 0), rowHigh = std::min(my1 + 1, height_ - 1);
    const int columnLow = std::max(mx0 - 1, 0), columnHigh = std::min(mx1 + 1, width_ - 1);
    for (int d = 0; d < 4; ++d) {
        if (kStepX[d] != 0)
            BuildStraightJumps(d, 0, width_ - 1, rowLow, rowHigh);
        else
            BuildStraightJumps(d, columnLow, columnHigh, 0, height_ - 1);
    }
    for (int d = 4; d < 8; ++d)
        BuildDiagonalJumps(d, rowLow, rowHigh, columnLow, columnHigh);
}

void GridGraph::BuildStraightJumps(int d, int xLow, int xHigh, int yLow, int yHigh) {
    // A node's run depends on the next node's along the direction, so the sweep goes against
    // it. The next node has a forced neighbour when a cell beside it is open while the cell
    // beside the node before is blocked, so that no diagonal step could have reached it.
    const int dx = kStepX[d], dy = kStepY[d];
    const std::ptrdiff_t step = dx + static_cast<std::ptrdiff_t>(dy) * stride_;  // in the padded grid
    const std::ptrdiff_t side = dx != 0 ? stride_ : 1;
    const std::uint8_t* open = padded_.data();
    // The lines in [xLow, xHigh] x [yLow, yHigh], each swept in full along the direction.
    const int xs = dx > 0 ? xHigh : xLow, xe = dx > 0 ? xLow - 1 : xHigh + 1, xi = dx > 0 ? -1 : 1;
    const int ys = dy > 0 ? yHigh : yLow, ye = dy > 0 ? yLow - 1 : yHigh + 1, yi = dy > 0 ? -1 : 1;
    const int nodeStep = dx + dy * width_;
    for (int y = ys; y != ye; y += yi) {
        int carried = 0;
        for (int x = xs; x != xe; x += xi) {
            // Without branches on the cells: every read stays inside the padded grid, and a
            // node that cannot step reads its own run instead of the next one's.
            const int node = NodeIndex(x, y);
            const unsigned can = (moves_[static_cast<std::size_t>(node)] >> d) & 1u;
            const std::ptrdiff_t next = (y + 1) * static_cast<std::ptrdiff_t>(stride_) + x + 1 + step;
            const unsigned forced = (open[next + side] & ~open[next + side - step] & 1u) |
                                    (open[next - side] & ~open[next - side - step] & 1u);
            // Along a row the next node's run is the one just computed.
            const int after = dx != 0 ? carried : JumpRun(can ? node + nodeStep : node, d);
            const int onward = after > 0 ? after + 1 : after - 1;
            const int run = can ? (forced ? 1 : onward) : 0;
            jumps_[static_cast<std::size_t>(node) * 8 + static_cast<std::size_t>(d)] =
                static_cast<std::int16_t>(run);
            carried = run;
        }
    }
}

void GridGraph::BuildDiagonalJumps(int d, int rowLow, int rowHigh, int columnLow, int columnHigh) {
    // As for the straight runs, from the next node's run; the straight runs are done. A node's
    // run depends on the nodes along its ray alone: their moves and their straight runs along
    // the ray's two parts. A straight run reads the cells ahead of it, so it changed only before
    // the changed cells, and a ray meets a change only when it starts before them in both
    // directions: the other nodes keep their runs.
    const int dx = kStepX[d], dy = kStepY[d];
    const int alongX = dx > 0 ? 0 : 1, alongY = dy > 0 ? 2 : 3;
    const int xs = dx > 0 ? width_ - 1 : 0, xe = dx > 0 ? -1 : width_, xi = dx > 0 ? -1 : 1;
    const int ys = dy > 0 ? height_ - 1 : 0, ye = dy > 0 ? -1 : height_, yi = dy > 0 ? -1 : 1;
    const int nodeStep = dx + dy * width_;
    for (int y = ys; y != ye; y += yi) {
        if (dy > 0 ? y > rowHigh : y < rowLow) continue;
        const int xFrom = dx > 0 ? std::min(xs, columnHigh) : std::max(xs, columnLow);
        for (int x = xFrom; x != xe; x += xi) {
            const int node = NodeIndex(x, y);
            const bool can = (moves_[static_cast<std::size_t>(node)] >> d) & 1u;
            const int next = can ? node + nodeStep : node;
            const bool hit = JumpRun(next, alongX) > 0 || JumpRun(next, alongY) > 0;
            const int after = JumpRun(next, d);
            const int run = can ? (hit ? 1 : (after > 0 ? after + 1 : after - 1)) : 0;
            jumps_[static_cast<std::size_t>(node) * 8 + static_cast<std::size_t>(d)] =
                static_cast<std::int16_t>(run);
        }
    }
}

Vec2 GridGraph::NodeCenter(int node) const {
    return {origin_.x + (static_cast<float>(NodeX(node)) + 0.5f) * cellSize_,
            origin_.y + (static_cast<float>(NodeY(node)) + 0.5f) * cellSize_};
}

std::optional<int> GridGraph::NodeAt(Vec2 point) const {
    if (!Finite(point)) return std::nullopt;
    const double fx = std::floor((static_cast<double>(point.x) - origin_.x) / cellSize_);
    const double fy = std::floor((static_cast<double>(point.y) - origin_.y) / cellSize_);
    if (fx < 0 || fy < 0 || fx >= width_ || fy >= height_) return std::nullopt;
    return NodeIndex(static_cast<int>(fx), static_cast<int>(fy));
}

std::optional<int> GridGraph::NearestWalkable(Vec2 point) const {
    if (!Finite(point)) return std::nullopt;
    // In cell units, relative to the centre of cell (0, 0).
    const double qx = (static_cast<double>(point.x) - origin_.x) / cellSize_ - 0.5;
    const double qy = (static_cast<double>(point.y) - origin_.y) / cellSize_ - 0.5;
    const int cx = ClampToInt(std::floor(qx + 0.5), 0, width_ - 1);
    const int cy = ClampToInt(std::floor(qy + 0.5), 0, height_ - 1);
    int best = -1;
    double bestDist = std::numeric_limits<double>::infinity();
    auto consider = [&](int x, int y) {
        const int node = NodeIndex(x, y);
        if (!IsWalkable(node)) return;
        const double ddx = x - qx, ddy = y - qy;
        const double dist = ddx * ddx + ddy * ddy;
        if (dist < bestDist) bestDist = dist, best = node;
    };
    // Rings of growing Chebyshev distance r around the nearest cell. Every cell of ring r is at
    // least r - 0.5 cells away from the point, which ends the search once that exceeds the best.
    const int maxRing = std::max(width_, height_);
    for (int r = 0; r <= maxRing; ++r) {
        if (best >= 0 && (r - 0.5) * (r - 0.5) > bestDist) break;
        if (cx - r < 0 && cy - r < 0 && cx + r >= width_ && cy + r >= height_) break;
        if (r == 0) {
            consider(cx, cy);
            continue;
        }
        const int xa = std::max(cx - r, 0), xb = std::min(cx + r, width_ - 1);
        if (cy - r >= 0)
            for (int x = xa; x <= xb; ++x)
                consider(x, cy - r);
        if (cy + r < height_)
            for (int x = xa; x <= xb; ++x)
                consider(x, cy + r);
        const int ya = std::max(cy - r + 1, 0), yb = std::min(cy + r - 1, height_ - 1);
        if (cx - r >= 0)
            for (int y = ya; y <= yb; ++y)
                consider(cx - r, y);
        if (cx + r < width_)
            for (int y = ya; y <= yb; ++y)
                consider(cx + r, y);
    }
    if (best < 0) return std::nullopt;
    return best;
}

bool GridGraph::LineOfSight(Vec2 from, Vec2 to) const {
    if (!NodeAt(from) || !NodeAt(to)) return false;
    return TraceSegment(from, to, [this](int x, int y) { return IsWalkableAt(x, y); });
}

}  // namespace engine
