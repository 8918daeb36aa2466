#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/nav/NavAgent.h"

namespace engine {

class Navigation;

// A shape that an object declares on the scene's graph, in the object's own space: a rectangle
// of `size` centred on `offset`, or, when `points` holds any, the polygon through them (at least
// three, in order). It counts at each Navigation::Rescan while the component is enabled and its
// object active in the hierarchy, at the object's world place, scale and rotation of that
// moment. `part` names the part it belongs to (NavPart, Navigation::SetPartOpen).
class NavShape : public Component {
  public:
    ~NavShape() override;

    Vec2 size{1, 1};
    Vec2 offset;
    std::vector<Vec2> points;
    std::string part;

    virtual bool IsObstacle() const = 0;
    // The outline in world space: a rectangle's four corners or the polygon's points.
    std::vector<Vec2> WorldOutline() const;
    // Whether the world outline is an upright rectangle (no rotation), so that it can be
    // declared as one.
    bool IsUprightRectangle() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Navigation;
    Navigation* navigation_ = nullptr;  // the navigation it is listed in, while enabled
};

// Ground the movers may walk on: a cell is walkable when its centre lies inside an area of an
// open part and inside no area of a closed part, and no obstacle of an open part overlaps it.
class NavArea : public NavShape {
  public:
    bool IsObstacle() const override { return false; }
};

// Ground the movers may not walk on: every cell it overlaps is blocked while its part is open.
class NavObstacle : public NavShape {
  public:
    bool IsObstacle() const override { return true; }
};

// Declares the state of a named part when its object wakes: {"type": "NavPart", "part":
// "farm2", "open": false}. The part keeps that state (from the next Rescan) until the game opens
// or closes it; the last call wins.
class NavPart : public Component {
  public:
    std::string part;
    bool open = true;

    void Open();
    void Close();

  protected:
    void Awake() override;
};

// Configures the scene's grid when its object wakes (Navigation::Configure); a refused grid is
// logged with the object's path and leaves the navigation as it was.
class NavGrid : public Component {
  public:
    Vec2 origin;
    float cellSize = 0.1f;
    int width = 100;
    int height = 100;

  protected:
    void Awake() override;
};

// Walks its object over the scene's graph to a destination at a set speed (world units per
// second), one navigation step a frame (Navigation), and reports the direction of the path
// segment it follows, from which walkers pick their animation. Arrival is for the caller to
// judge by its own distances; Arrived tells that the path's end is reached.
//
// - A destination off the graph or inside an obstacle: the path ends at the walkable point
//   nearest to it, and the mover stops there (Arrived, and the object is not at the
//   destination).
// - No path at all (the destination's walkable ground is not joined to the mover's): the mover
//   stays where it is and Direction is zero; it searches again when the graph opens cells.
// - No graph (Navigation not configured): it stays, with a zero direction.
// - A followed object that is destroyed: the mover walks on to the last place it had.
// - The mover's object destroyed mid-walk: the agent goes with it and leaves nothing behind.
// - Disabled, or its object inactive: it does not step; it keeps its destination and walks on
//   from wherever its object then stands once enabled again.
class NavMover : public Component {
  public:
    NavMover();
    ~NavMover() override;

    // Template fields, read when the component wakes; use SetSpeed afterwards.
    float speed = 0;
    float repathInterval = 0.5f;

    void SetDestination(Vec2 point);
    // Follows an object: the destination is its world position at every step.
    void SetTarget(const Ref<GameObject>& target);
    void ClearDestination();
    bool HasDestination() const { return hasDestination_ || static_cast<bool>(target_); }
    Vec2 Destination() const;

    // World units per second; a negative or non-finite speed is logged and taken as 0.
    void SetSpeed(float speed);
    float Speed() const { return speed_; }
    // Searches again at the next step.
    void Repath();

    // The unit direction of the path segment being walked; zero without a path or at its end.
    Vec2 Direction() const;
    // A path is held (walked or finished).
    bool HasPath() const;
    // The end of the path has been reached.
    bool Arrived() const;
    // The length of the path still to walk; 0 without a path.
    float RemainingDistance() const;
    // The agent, once the mover has stepped on a configured graph; null before.
    const NavAgent* Agent() const { return agent_.get(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Navigation;
    // Called by the navigation step.
    void StepAgent(Navigation& navigation, float dt);
    void Apply(NavAgent& agent) const;

    Navigation* navigation_ = nullptr;  // the navigation it is listed in, while enabled
    std::unique_ptr<NavAgent> agent_;
    std::uint64_t agentWorld_ = 0;  // the world serial the agent was made for
    float speed_ = 0;
    Vec2 destination_;
    bool hasDestination_ = false;
    Ref<GameObject> target_;
    bool following_ = false;
    std::optional<Vec2> written_;  // the position written at the last step
    bool repath_ = false;
};

// Registers NavArea, NavObstacle, NavPart, NavGrid and NavMover with the component registry.
// Safe to call more than once.
void RegisterNavComponents();

}  // namespace engine
