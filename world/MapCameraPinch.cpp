#include "world/MapCameraPinch.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "world/CameraOrthSize.h"
#include "world/GameScenesManager.h"

void MapCameraPinch::LateUpdate() {
    engine::PinchGesture::LateUpdate();
    engine::Input& input = engine::Input::Current();
    CameraOrthSize* sizer = CameraOrthSize::Instance();
    if (sizer && input.PointerDownCount() >= 2) sizer->SetIsPinchZoom();
    if (RawScale() != 1) Zoom(RawScale());
    if (input.WheelDelta() != 0) Zoom(std::pow(1 + wheelStep, input.WheelDelta()));
}

void MapCameraPinch::Zoom(float scale) {
    GameScenesManager* maps = GameScenesManager::instance.Get();
    CameraOrthSize* sizer = CameraOrthSize::Instance();
    engine::Camera* camera = engine::Camera::Main();
    if (!maps || !sizer || !camera || !maps->IsHome() || !maps->CanMoveMap()) return;
    sizer->SetCameraOrthSize((2 - scale) * camera->orthographic_size);
}

void MapCameraPinch::RegisterComponent() {
    using C = MapCameraPinch;
    engine::ComponentRegistry::Register<C>("MapCameraPinch", {engine::Field<C>("wheelStep", &C::wheelStep)});
}
