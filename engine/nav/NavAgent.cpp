#include "engine/nav/NavAgent.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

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

// Fraction of the repath interval by which agent n's ticks are offset; the golden-ratio
// sequence spreads any number of agents evenly over the interval.
double TickPhase(int serial) {
    const double v = static_cast<double>(serial) * 0.6180339887498949;
    return v - std::floor(v);
}

}  // namespace

NavAgent::NavAgent(NavWorld& world) : world_(&world), followThreshold_(world.Graph().CellSize()) {
    serial_ = world.Attach(*this);
}

NavAgent::~NavAgent() {
    if (world_) world_->Detach(*this);
}

void NavAgent::SetPosition(Vec2 position) {
    if (!Finite(position)) {
        Log::Error("NavAgent: position " + PointText(position) + " is not finite; ignored");
        return;
    }
    const float jump = world_ ? world_->Graph().CellSize() * 0.5f : 0.0f;
    if (hasDestination_ && Vec2::Distance(position, position_) > jump) searchPending_ = true;
    position_ = position;
}

void NavAgent::SetDestination(Vec2 point) {
    if (!Finite(point)) {
        Log::Error("NavAgent: destination " + PointText(point) + " is not finite; ignored");
        return;
    }
    target_ = nullptr;
    if (hasDestination_ && destination_ == point) return;
    destination_ = point;
    hasDestination_ = true;
    searchPending_ = true;
}

void NavAgent::Follow(TargetFn target) {
    if (!target) {
        ClearDestination();
        return;
    }
    target_ = std::move(target);
    searchPending_ = true;
}

void NavAgent::ClearDestination() {
    target_ = nullptr;
    hasDestination_ = false;
    Reset();
}

void NavAgent::Reset() {
    path_.clear();
    segment_ = 0;
    hasPath_ = false;
    reachedEnd_ = false;
    searchPending_ = false;
    repathWanted_ = false;
    pathBlocked_ = false;
}

void NavAgent::SetSpeed(float speed) {
    if (!(speed >= 0) || !std::isfinite(speed)) {
        Log::Error("NavAgent: speed " + std::to_string(speed) +
                   " is not a non-negative finite number; using 0");
        speed = 0;
    }
    speed_ = speed;
}

void NavAgent::SetRepathInterval(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Error("NavAgent: repath interval " + std::to_string(seconds) +
                   " is not a positive finite number; ignored");
        return;
    }
    repathInterval_ = seconds;
}

void NavAgent::SetFollowThreshold(float distance) {
    if (!(distance >= 0) || !std::isfinite(distance)) {
        Log::Error("NavAgent: follow threshold " + std::to_string(distance) +
                   " is not a non-negative finite number; ignored");
        return;
    }
    followThreshold_ = distance;
}

void NavAgent::Step(float dt) {
    if (!world_) return;
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    const GridGraph& graph = world_->Graph();

    // A tick whenever the agent's own clock, offset by its phase, crosses a multiple of the
    // interval: one per interval, at a different moment for each agent.
    const double phase = TickPhase(serial_) * repathInterval_;
    const double before = std::floor((time_ + phase) / repathInterval_);
    time_ += dt;
    const bool tick = std::floor((time_ + phase) / repathInterval_) != before;

    if (target_) {
        if (auto p = target_(); p && Finite(*p)) {
            destination_ = *p;
            hasDestination_ = true;
        }
    }
    if (!hasDestination_) return;

    if (!searchPending_) {
        // Cells opened since the search may give a shorter path, or a path where none was.
        if (graph.OpenedGeneration() > searchGeneration_) {
            repathWanted_ = true;
            searchGeneration_ = graph.ScanGeneration();
        }
        // Cells blocked since: a path that crosses them is searched again at the next tick,
        // and until then walked only as far as it is clear.
        if (hasPath_ && pathGeneration_ != graph.ScanGeneration()) {
            pathGeneration_ = graph.ScanGeneration();
            if (!RemainingPathClear()) repathWanted_ = pathBlocked_ = true;
        }
    }
    if (target_ && !searchPending_) {
        if (Vec2::Distance(destination_, searchedDestination_) > followThreshold_) repathWanted_ = true;
        if (destination_ != trackedDestination_) TrackTarget();
    }
    if (repathWanted_ && tick) searchPending_ = true;
    if (searchPending_) Search();
    Walk(dt);
}

void NavAgent::Search() {
    searchPending_ = false;
    repathWanted_ = false;
    pathBlocked_ = false;
    ++searches_;
    const GridGraph& graph = world_->Graph();
    hasPath_ = world_->Finder().FindPath(graph, position_, destination_, path_);
    segment_ = 0;
    reachedEnd_ = false;
    searchedDestination_ = trackedDestination_ = destination_;
    pathGeneration_ = searchGeneration_ = graph.ScanGeneration();
}

bool NavAgent::RemainingPathClear() const {
    if (reachedEnd_ || segment_ + 1 >= path_.size()) return true;
    const GridGraph& graph = world_->Graph();
    if (!graph.LineOfSight(position_, path_[segment_ + 1])) return false;
    for (std::size_t k = segment_ + 2; k < path_.size(); ++k)
        if (!graph.LineOfSight(path_[k - 1], path_[k])) return false;
    return true;
}

void NavAgent::TrackTarget() {
    // Move the path's end onto the target where the grid gives a clear line to it; otherwise
    // the path stays as it is until the next search.
    trackedDestination_ = destination_;
    if (!hasPath_ || path_.size() < 2) return;
    const GridGraph& graph = world_->Graph();
    if (reachedEnd_) {
        if (!graph.LineOfSight(position_, destination_)) {
            repathWanted_ = true;
            return;
        }
        path_.clear();
        path_.push_back(position_);
        path_.push_back(destination_);
        segment_ = 0;
        reachedEnd_ = false;
        return;
    }
    const std::size_t last = path_.size() - 1;
    const Vec2 from = segment_ + 1 == last ? position_ : path_[last - 1];
    if (graph.LineOfSight(from, destination_))
        path_[last] = destination_;
    else
        repathWanted_ = true;
}

void NavAgent::Walk(float dt) {
    if (!hasPath_ || reachedEnd_) return;
    float budget = speed_ * dt;
    while (segment_ + 1 < path_.size()) {
        const Vec2 next = path_[segment_ + 1];
        const Vec2 delta = next - position_;
        const float length = delta.Length();
        const bool whole = length <= budget;  // also true for a point it stands on, even at speed 0
        const Vec2 to = whole ? next : position_ + delta * (budget / length);
        if (pathBlocked_ && !world_->Graph().LineOfSight(position_, to)) break;  // wait for the search
        position_ = to;
        if (!whole) break;
        budget -= length;
        ++segment_;
    }
    if (segment_ + 1 >= path_.size()) reachedEnd_ = true;
}

Vec2 NavAgent::Direction() const {
    if (!hasPath_ || reachedEnd_ || segment_ + 1 >= path_.size()) return {};
    const Vec2 toNext = (path_[segment_ + 1] - position_).Normalized();
    if (toNext != Vec2{}) return toNext;
    return (path_[segment_ + 1] - path_[segment_]).Normalized();
}

}  // namespace engine
