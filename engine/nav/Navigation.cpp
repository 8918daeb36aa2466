/*
 * Holds the scene's graph and the lists of enabled shapes and movers, and steps the movers after
 * Update through a hook set in the constructor. Part states are kept in parts_, outside the graph,
 * so they can be set before a grid exists and outlive a replaced one. Configure makes a world
 * without shapes, Rescan fills it from the listed shapes, and Step lets the movers walk on it.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/nav/NavComponents.h"

namespace engine {

Navigation::Navigation(Engine& engine) : engine_(engine) {
    engine_.AddAfterUpdateHook([this] { Step(static_cast<float>(engine_.DeltaTime())); });
}

Navigation::~Navigation() {
    // Objects go before the engine's subsystems; whatever is still listed only forgets us.
    for (NavShape* shape : shapes_)
        shape->navigation_ = nullptr;
    for (NavMover* mover : movers_)
        mover->navigation_ = nullptr;
}

Navigation& Navigation::Current() {
    return Engine::Current().Subsystem<Navigation>();
}

void Navigation::Configure(Vec2 origin, float cellSize, int width, int height) {
    GridGraph graph(origin, cellSize, width, height);  // throws for a refused grid
    for (auto& [name, open] : parts_)
        graph.SetPartOpen(name, open, false);
    // Destroying the old world makes its agents inert; the new serial then has each mover build a
    // fresh agent at its next step.
    world_ = std::make_unique<NavWorld>(std::move(graph));
    ++worldSerial_;
}

void Navigation::Rescan() {
    if (!world_) {
        Log::Warning("Navigation: rescan without a grid; nothing can walk until one is configured");
        return;
    }
    GridGraph& graph = world_->Graph();
    graph.ClearShapes();
    for (auto& [name, open] : parts_)
        graph.SetPartOpen(name, open, false);
    std::vector<Vec2> outline;
    for (NavShape* shape : shapes_) {
        outline = shape->WorldOutline();
        try {
            if (shape->IsUprightRectangle()) {
                // A turn changes which corner comes first, so the bounds are taken over all four:
                // a 2 by 1 shape turned 90 degrees about its centre at the origin gives (-0.5, -1)
                // to (0.5, 1).
                Vec2 lo = outline[0], hi = outline[0];
                for (Vec2 p : outline)
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)},
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                if (shape->IsObstacle())
                    graph.AddObstacle(lo, hi, shape->part);
                else
                    graph.AddArea(lo, hi, shape->part);
            } else if (shape->IsObstacle()) {
                graph.AddObstaclePolygon(outline, shape->part);
            } else {
                graph.AddAreaPolygon(outline, shape->part);
            }
        } catch (const Error& e) {
            Log::Error(shape->ClassName() + " on " + shape->gameObject().Path() +
                       " left out of the graph: " + e.what());
        }
    }
    graph.Scan();
    ++rescans_;
}

void Navigation::SetPartOpen(std::string_view part, bool open) {
    auto it = parts_.find(part);
    if (it == parts_.end())
        parts_.emplace(std::string(part), open);
    else
        it->second = open;
}

bool Navigation::IsPartOpen(std::string_view part) const {
    auto it = parts_.find(part);
    return it == parts_.end() || it->second;
}

void Navigation::Step(float dt) {
    // No game callback runs inside a step, so the list cannot change under it.
    for (NavMover* mover : movers_)
        mover->StepAgent(*this, dt);
}

void Navigation::Add(NavShape& shape) {
    shapes_.push_back(&shape);
}

void Navigation::Remove(NavShape& shape) {
    std::erase(shapes_, &shape);
}

void Navigation::Add(NavMover& mover) {
    movers_.push_back(&mover);
}

void Navigation::Remove(NavMover& mover) {
    // Keeps the order of the remaining movers, which is their step order; a mover enabled again
    // goes to the end.
    std::erase(movers_, &mover);
}

}  // namespace engine
