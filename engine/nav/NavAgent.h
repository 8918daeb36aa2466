#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class NavWorld;

// Follows a path over its world's graph towards a destination at a set speed. It only walks:
// the caller decides what counts as arrival by its own distances, and reads `Direction()` to
// pick its walking animation.
//
// Searches happen at the next `Step` after a new destination, `Repath()` or a jump of the
// position. Automatic repaths are rate limited to the agent's repath ticks (one per repath
// interval; the ticks of different agents are spread over the interval, so a rescan never
// makes all agents search in the same frame). The agent searches again at its next tick when
// the graph opened cells since its search (a shorter path may exist), when a scan blocked
// cells on what is left of its path, or when a followed target moved more than the follow
// threshold from where it was at the search. Until then it walks its old path; a path that
// crosses newly blocked cells only as far as it is clear, so the agent waits short of them.
//
// The agent registers with its world and leaves it when destroyed; a world destroyed first
// leaves its agents inert (no path, no movement).
class NavAgent {
  public:
    // Gives the current position of a followed object; none when it is gone, and the agent
    // then keeps walking to the last position it had.
    using TargetFn = std::function<std::optional<Vec2>()>;

    explicit NavAgent(NavWorld& world);
    ~NavAgent();
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    // Places the agent. A jump of more than half a cell from where it was asks for a new path;
    // smaller moves keep the path and walk on from the new point.
    void SetPosition(Vec2 position);
    Vec2 Position() const { return position_; }

    // A fixed destination. Setting the same point again changes nothing.
    void SetDestination(Vec2 point);
    // A destination that follows an object: asked at every Step.
    void Follow(TargetFn target);
    // Drops the destination and the path.
    void ClearDestination();
    bool HasDestination() const { return hasDestination_; }
    Vec2 Destination() const { return destination_; }
    bool IsFollowing() const { return static_cast<bool>(target_); }

    // World units per second, 0 until set; 0 holds the agent on its path. A negative or
    // non-finite speed is logged and taken as 0.
    void SetSpeed(float speed);
    float Speed() const { return speed_; }

    // Searches again at the next Step, whatever the rate limit.
    void Repath() { searchPending_ = true; }

    // Seconds between two repath ticks (default 0.5). A value that is not positive and finite
    // is logged and ignored.
    void SetRepathInterval(float seconds);
    float RepathInterval() const { return repathInterval_; }
    // How far a followed target may move from where it was at the last search before the
    // agent searches again (default: one cell). Between searches the path's end follows the
    // target directly while the grid gives a clear line to it.
    void SetFollowThreshold(float distance);
    float FollowThreshold() const { return followThreshold_; }

    // Advances by dt seconds: updates the destination, searches when needed, and walks.
    void Step(float dt);

    // The unit direction of the path segment being walked; zero without a path or at its end.
    Vec2 Direction() const;
    // A path to the destination is held (walked or finished).
    bool HasPath() const { return hasPath_; }
    // The end of the path has been reached.
    bool ReachedEnd() const { return hasPath_ && reachedEnd_; }
    // The path's points, from where the agent stood at the search to its end; the agent walks
    // towards point CurrentSegment() + 1.
    const std::vector<Vec2>& Path() const { return path_; }
    std::size_t CurrentSegment() const { return segment_; }
    // Searches this agent has run.
    int SearchCount() const { return searches_; }

  private:
    friend class NavWorld;

    void Search();
    bool RemainingPathClear() const;
    void TrackTarget();
    void Walk(float dt);
    void Reset();

    NavWorld* world_;  // not owned; cleared by the world when it goes first
    int serial_ = 0;   // order of creation in the world; spreads the repath ticks

    Vec2 position_;
    Vec2 destination_;
    bool hasDestination_ = false;
    TargetFn target_;
    float speed_ = 0;
    float repathInterval_ = 0.5f;
    float followThreshold_;
    double time_ = 0;

    std::vector<Vec2> path_;
    std::size_t segment_ = 0;
    bool hasPath_ = false;
    bool reachedEnd_ = false;
    Vec2 searchedDestination_;            // the destination at the last search
    Vec2 trackedDestination_;             // the destination the path's end was last matched to
    std::uint64_t pathGeneration_ = 0;    // graph generation the path is known to be clear in
    std::uint64_t searchGeneration_ = 0;  // graph generation of the last search
    bool searchPending_ = false;          // search at the next Step
    bool repathWanted_ = false;           // search at the next repath tick
    bool pathBlocked_ = false;            // a scan blocked cells on the path since the search
    int searches_ = 0;
};

}  // namespace engine
