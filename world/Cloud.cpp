/*
 * Removes a cloud once it has drifted to within kArrived of targetX, measuring x alone so height
 * plays no part.
 */
#include "world/Cloud.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void Cloud::Update() {
    if (std::fabs(transform().Position().x - targetX) < kArrived) engine::GameObject::Destroy(&gameObject());
}

void Cloud::RegisterComponent() {
    engine::ComponentRegistry::Register<Cloud>("Cloud");
}
