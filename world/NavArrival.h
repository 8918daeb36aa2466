#pragma once
#include "engine/Math.h"
#include "engine/nav/NavComponents.h"

// What a walker needs to know of its NavMover after each new destination: whether the walk is
// over (within its own arrival radius, or at the end of the path the mover found, which for a
// destination off the walkable ground is the nearest walkable point) and whether the mover
// found no path at all. Answers about a path searched before the destination was set are never
// given: a mover reports its old path's end until it has searched again.
class NavArrival {
  public:
    // Sends the mover to `to` and remembers which search answers it.
    void SetDestination(engine::NavMover& mover, engine::Vec2 to);
    // Within `radius` of the destination (planar), or at the end of the path found for it.
    bool Arrived(const engine::NavMover& mover, engine::Vec2 at, float radius) const;
    // The mover searched for the destination and found no path, or after `kNoGraphFrames`
    // frames it still has no graph to search on.
    bool NoPath(const engine::NavMover& mover) const;
    // Counts the frames since the destination was set (called once a frame).
    void Tick() { ++frames_; }

    engine::Vec2 Destination() const { return destination_; }
    bool HasDestination() const { return set_; }

    static constexpr int kNoGraphFrames = 2;

  private:
    // The search that answers the destination has run.
    bool Searched(const engine::NavMover& mover) const;

    engine::Vec2 destination_;
    bool set_ = false;
    bool sameAsBefore_ = false;  // the agent already held this destination
    int searchMark_ = 0;         // the agent's search count when the destination was set
    int frames_ = 0;
};
