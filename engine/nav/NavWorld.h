#pragma once
#include <vector>

#include "engine/nav/GridGraph.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PathFinder.h"

namespace engine {

// The graph, the path finder all searches share, and the agents walking on the graph. Agents
// are owned by whoever made them (an object's component, a test); the world only knows them
// to step them all at once and to leave them inert if it goes first.
class NavWorld {
  public:
    explicit NavWorld(GridGraph graph);
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    GridGraph& Graph() { return graph_; }
    const GridGraph& Graph() const { return graph_; }
    PathFinder& Finder() { return finder_; }

    // Steps every agent, in the order they were made. Agents made during the step wait for
    // the next one; agents destroyed during it are skipped.
    void Step(float dt);
    int AgentCount() const;

  private:
    friend class NavAgent;
    int Attach(NavAgent& agent);
    void Detach(NavAgent& agent);

    GridGraph graph_;
    PathFinder finder_;
    std::vector<NavAgent*> agents_;  // registered, not owned
    int nextSerial_ = 0;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace engine
