/*
 * Plugs the maps' rules into the engine's drag through three overrides, each of which asks for the
 * current GameScenesManager anew. Without a manager no drag is allowed.
 */
#include "world/MapCameraDrag.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "world/GameScenesManager.h"

bool MapCameraDrag::CanMove() {
    GameScenesManager* maps = GameScenesManager::instance.Get();
    return maps && maps->CanMoveMap();
}

engine::Vec3 MapCameraDrag::FilterDelta(engine::Vec3 d) {
    GameScenesManager* maps = GameScenesManager::instance.Get();
    if (maps && maps->IsHome()) {
        // Each axis is judged alone: a movement of (0.006, 0.3) scrolls by (0, 0.3), so a nearly
        // straight drag does not drift sideways.
        if (std::fabs(d.x) < kDeadZone) d.x = 0;
        if (std::fabs(d.y) < kDeadZone) d.y = 0;
    } else {
        d.x = 0;
    }
    d.z = 0;
    return d;
}

engine::Vec3 MapCameraDrag::ClampPosition(engine::Vec3 position) {
    GameScenesManager* maps = GameScenesManager::instance.Get();
    return maps ? maps->Clamp(position) : position;
}

void MapCameraDrag::RegisterComponent() {
    using C = MapCameraDrag;
    engine::ComponentRegistry::Register<C>("MapCameraDrag", {engine::Field<C>("sensitivity", &C::sensitivity),
                                                             engine::Field<C>("smoothing", &C::smoothing),
                                                             engine::Field<C>("threshold", &C::threshold)});
}
