/*
 * Ends a one-shot animated object by itself: Start removes an instance lacking an animator, and
 * Update polls the others until playback completes.
 */
#include "world/WaterBird.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void WaterBird::Start() {
    if (animator) return;
    engine::Log::Error("WaterBird: " + gameObject().Name() + " has no animator; removed");
    engine::GameObject::Destroy(&gameObject());
}

void WaterBird::Update() {
    // Polled each frame, so no animation event is needed.
    if (animator && animator->NormalizedTime() >= 1) engine::GameObject::Destroy(&gameObject());
}

void WaterBird::RegisterComponent() {
    engine::ComponentRegistry::Register<WaterBird>(
        "WaterBird", {engine::Field<WaterBird>("animator", &WaterBird::animator)});
}
