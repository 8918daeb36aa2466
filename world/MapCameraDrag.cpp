#include "world/MapCameraDrag.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/GameScenesManager.h"

void MapCameraDrag::OnDragged(engine::Vec2 delta) {
    GameScenesManager* maps = GameScenesManager::instance.Get();
    if (!maps) return;
    if (maps->IsHome()) {
        if (std::fabs(delta.x) < kDeadZone) delta.x = 0;
        if (std::fabs(delta.y) < kDeadZone) delta.y = 0;
    } else {
        delta.x = 0;
    }
    remaining_ = remaining_ + delta * sensitivity;
}

void MapCameraDrag::LateUpdate() {
    engine::DragGesture::LateUpdate();
    GameScenesManager* maps = GameScenesManager::instance.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!maps || !camera || !maps->CanMoveMap()) {
        remaining_ = {};
        return;
    }
    if (remaining_.x == 0 && remaining_.y == 0) return;
    const float dt = static_cast<float>(engine::Time::UnscaledDeltaTime());
    const float share = smoothing > 0 ? 1 - std::exp(-smoothing * dt) : 1;
    engine::Vec2 step = remaining_ * share;
    remaining_ = remaining_ - step;
    if (std::fabs(remaining_.x) < 1e-4f && std::fabs(remaining_.y) < 1e-4f) {
        step = step + remaining_;
        remaining_ = {};
    }
    engine::Transform& t = camera->gameObject().transform();
    engine::Vec3 p = t.Position();
    p.x -= step.x;
    p.y -= step.y;
    t.SetPosition(maps->Clamp(p));
}

void MapCameraDrag::RegisterComponent() {
    using C = MapCameraDrag;
    engine::ComponentRegistry::Register<C>("MapCameraDrag", {engine::Field<C>("sensitivity", &C::sensitivity),
                                                             engine::Field<C>("smoothing", &C::smoothing),
                                                             engine::Field<C>("threshold", &C::threshold)});
}
