/*
 * Adds the pinch flag and the home map's zoom to the engine's pinch; without a manager, a sizer or
 * a camera no zoom happens.
 */
#include "world/MapCameraPinch.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "world/CameraOrthSize.h"
#include "world/GameScenesManager.h"

void MapCameraPinch::LateUpdate() {
    engine::CameraPinch::LateUpdate();
    if (CameraOrthSize* sizer = CameraOrthSize::Instance(); sizer && IsPinching()) sizer->SetIsPinchZoom();
}

void MapCameraPinch::ApplyScale(float scale) {
    GameScenesManager* maps = GameScenesManager::instance.Get();
    CameraOrthSize* sizer = CameraOrthSize::Instance();
    engine::Camera* camera = Target();
    if (!maps || !sizer || !camera || !maps->IsHome() || !maps->CanMoveMap()) return;
    // A scale above 1 shrinks the view: 1.1 at size 5 offers 0.9 x 5 = 4.5.
    sizer->SetCameraOrthSize((2 - scale) * camera->orthographic_size);
}

void MapCameraPinch::RegisterComponent() {
    using C = MapCameraPinch;
    engine::ComponentRegistry::Register<C>("MapCameraPinch", {engine::Field<C>("wheelStep", &C::wheel_step)});
}
