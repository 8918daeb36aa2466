/*
 * Ties a walker's questions to the search that answers them, by comparing the agent's search count
 * with the one noted in SetDestination.
 */
#include "world/NavArrival.h"

#include "engine/nav/NavAgent.h"

void NavArrival::SetDestination(engine::NavMover& mover, engine::Vec2 to) {
    const engine::NavAgent* agent = mover.Agent();
    // The same point with a path at hand may bring no new search, so the old path counts as the
    // answer. This must be read before the mover gets the point.
    sameAsBefore_ = agent && agent->HasDestination() && agent->Destination() == to && agent->HasPath();
    searchMark_ = agent ? agent->SearchCount() : 0;
    destination_ = to;
    set_ = true;
    frames_ = 0;
    mover.SetDestination(to);
}

bool NavArrival::Searched(const engine::NavMover& mover) const {
    const engine::NavAgent* agent = mover.Agent();
    if (!agent) return false;
    return sameAsBefore_ || agent->SearchCount() > searchMark_;
}

bool NavArrival::Arrived(const engine::NavMover& mover, engine::Vec2 at, float radius) const {
    if (!set_) return false;
    const engine::Vec2 d = at - destination_;
    if (d.x * d.x + d.y * d.y <= radius * radius) return true;
    return Searched(mover) && mover.Arrived();
}

bool NavArrival::NoPath(const engine::NavMover& mover) const {
    if (!set_) return false;
    if (!mover.Agent()) return frames_ > kNoGraphFrames;
    return Searched(mover) && !mover.HasPath();
}
