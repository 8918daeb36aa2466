#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/nav/NavWorld.h"

namespace engine {

class Engine;
class NavShape;
class NavMover;

// The path-finding of a scene: one grid graph, the walkable areas and obstacles that objects
// declare on it (NavArea, NavObstacle, usually in their templates), and the movers (NavMover)
// that walk their objects on it. One per engine, made on first use.
//
// The graph changes only at Rescan: it is rebuilt from the shapes of the enabled NavArea and
// NavObstacle components whose objects are active in the hierarchy, at their world places of
// that moment, and from the part states. So a part of a map that opens later is declared as an
// area that is inactive until then, or an obstacle (a cover, a lock) that is active until then,
// or a shape of a named part that is closed until then (NavPart, SetPartOpen); showing or hiding
// the objects, or opening the part, counts from the next Rescan. Moving a declared object also
// counts from the next Rescan.
//
// Movers keep walking across a rescan: a mover whose path stays clear walks on; one whose path
// crosses newly blocked cells walks only as far as it is clear and searches again within its
// repath interval; every mover searches again within its interval after a rescan that opened
// cells, since a shorter path may exist (NavAgent).
//
// The navigation step runs once a frame, right after Update (Engine::AddAfterUpdateHook), on
// game time: every enabled mover on an active object takes up its object's position (a position
// set by the game since the last step counts; a jump of more than half a cell searches again),
// walks for the frame's scaled delta, and writes its object's world x and y (z is kept). Movers
// step in the order they were enabled. Time scale 0 holds them.
class Navigation {
  public:
    explicit Navigation(Engine& engine);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // The navigation of the current engine.
    static Navigation& Current();

    // The grid: its lower left corner, the side of a cell and the number of cells across and
    // up, in world units. A second Configure replaces the graph: movers keep their destinations
    // and search again on the new graph at their next step. The new graph is empty until the
    // next Rescan. Throws engine::Error for a grid GridGraph refuses (a cell size that is not
    // positive, a side below 1 or too many cells); the old graph then stays.
    void Configure(Vec2 origin, float cellSize, int width, int height);
    bool IsConfigured() const { return world_ != nullptr; }
    // The graph and its finder; null until configured.
    NavWorld* World() { return world_.get(); }
    const GridGraph* Graph() const { return world_ ? &world_->Graph() : nullptr; }
    // Moves on at every Configure; a mover compares it with the one its agent was made for.
    std::uint64_t WorldSerial() const { return worldSerial_; }

    // Rebuilds the graph from the declared shapes and the part states (above). Without a grid
    // it logs a warning and does nothing, and movers stand still with a zero direction. A shape
    // that cannot be placed (a polygon of fewer than three points, a point that is not finite)
    // is logged with its object's path and left out; the others count.
    void Rescan();
    int RescanCount() const { return rescans_; }

    // Named parts are open until closed. A change counts from the next Rescan.
    void SetPartOpen(std::string_view part, bool open);
    bool IsPartOpen(std::string_view part) const;

    // One navigation step of `dt` seconds (the frame loop calls it with the scaled delta).
    void Step(float dt);

    int ShapeCount() const { return static_cast<int>(shapes_.size()); }
    int MoverCount() const { return static_cast<int>(movers_.size()); }

  private:
    friend class NavShape;
    friend class NavMover;
    void Add(NavShape& shape);
    void Remove(NavShape& shape);
    void Add(NavMover& mover);
    void Remove(NavMover& mover);

    Engine& engine_;
    std::unique_ptr<NavWorld> world_;
    std::uint64_t worldSerial_ = 0;
    std::vector<NavShape*> shapes_;  // enabled on active objects; they remove themselves
    std::vector<NavMover*> movers_;  // enabled on active objects, in the order enabled
    std::map<std::string, bool, std::less<>> parts_;
    int rescans_ = 0;
};

}  // namespace engine
