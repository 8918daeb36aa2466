/*
 * Replaces the object's position every frame with the one MyTool::GetNewPos derives from its
 * transform.
 */
#include "world/PositionZ.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "state/MyTool.h"

void PositionZ::Update() {
    transform().SetPosition(MyTool::GetNewPos(transform()));
}

void PositionZ::RegisterComponent() {
    engine::ComponentRegistry::Register<PositionZ>("PositionZ");
}
