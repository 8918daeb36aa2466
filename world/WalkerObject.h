#pragma once
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "world/GameScenesManager.h"

// What the walking figures (Pig, Visitor) share when they are made and wake.
namespace WalkerObject {

// The template at `at` under `parent`, or under GameScenesManager's pig parent when none is
// given and the manager is there; empty, logged, when the template is missing or carries no T.
template <typename T>
engine::Ref<T> Instantiate(std::string_view path, engine::Vec3 at, engine::GameObject* parent) {
    if (!parent)
        if (GameScenesManager* manager = GameScenesManager::instance.Get()) parent = manager->pigParent.Get();
    engine::Ref<engine::GameObject> object = engine::Templates::Instantiate(std::string(path), at, parent);
    if (!object) return {};
    T* walker = object->GetComponent<T>();
    if (!walker) {
        engine::Log::Error(std::string(path) + " has no " + engine::TypeName(typeid(T)) + " component");
        engine::GameObject::Destroy(object.Get());
        return {};
    }
    return engine::Ref<T>(walker);
}

// Moves the body holder by a uniform offset in [-offset, offset] on x and on y, so that figures
// on the same path do not cover each other.
inline void NudgeBody(engine::GameObject* body, float offset) {
    if (!body) return;
    engine::Vec3 p = body->transform().LocalPosition();
    p.x += engine::Random::Range(-offset, offset);
    p.y += engine::Random::Range(-offset, offset);
    body->transform().SetLocalPosition(p);
}

}  // namespace WalkerObject
