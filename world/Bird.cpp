#include "world/Bird.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void Bird::SetArea(float areaXMin, float areaXMax, float areaYMin, float areaYMax) {
    // An area from 0 to 10 gives bounds of 0.05 and 9.95, so a bird that stops exactly on the edge
    // is already past the bound and gets removed.
    xMin = areaXMin + kInset;
    xMax = areaXMax - kInset;
    yMin = areaYMin + kInset;
    yMax = areaYMax - kInset;
    Invoke([this] { startCheck = true; }, kCheckDelay);
}

void Bird::Update() {
    if (!startCheck) return;
    const engine::Vec3 p = transform().Position();
    if (p.x <= xMin || p.x >= xMax || p.y <= yMin || p.y >= yMax) engine::GameObject::Destroy(&gameObject());
}

void Bird::RegisterComponent() {
    engine::ComponentRegistry::Register<Bird>("Bird");
}
