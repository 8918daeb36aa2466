/*
 * Steps the registered agents and keeps the list valid while agents come and go during the loop;
 * on destruction it resets and unlinks those still listed.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <utility>

namespace engine {

NavWorld::NavWorld(GridGraph graph) : graph_(std::move(graph)) {}

NavWorld::~NavWorld() {
    for (NavAgent* agent : agents_)
        if (agent) {
            agent->Reset();
            agent->world_ = nullptr;
        }
}

void NavWorld::Step(float dt) {
    stepping_ = true;
    const std::size_t count = agents_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (agents_[i]) agents_[i]->Step(dt);
    stepping_ = false;
    if (holes_) {
        std::erase(agents_, nullptr);
        holes_ = false;
    }
}

int NavWorld::AgentCount() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](NavAgent* a) { return a; }));
}

int NavWorld::Attach(NavAgent& agent) {
    agents_.push_back(&agent);
    return nextSerial_++;
}

void NavWorld::Detach(NavAgent& agent) {
    auto it = std::find(agents_.begin(), agents_.end(), &agent);
    if (it == agents_.end()) return;
    // Erasing would shift the entries under Step's index: if agent 0 destroys agent 1, slot 1 is
    // nulled and agent 2 is still stepped from slot 2.
    if (stepping_) {
        *it = nullptr;
        holes_ = true;
    } else {
        agents_.erase(it);
    }
}

}  // namespace engine
