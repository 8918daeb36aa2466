/*
 * Gives an effect's sprite its sorting order and schedules the destruction of its own object, so
 * whoever spawns it calls Init once and has nothing to clean up.
 */
#include "adventure/HitEffect.h"

#include "engine/ComponentRegistry.h"
#include "engine/SpriteRenderer.h"

void HitEffect::Init(int order) {
    if (animLayer)
        if (auto* sprite = animLayer->GetComponent<engine::SpriteRenderer>()) sprite->order_in_layer = order;
    Invoke([this] { Remove(); }, kLifeTime);
}

void HitEffect::Remove() {
    engine::GameObject::Destroy(&gameObject());
}

void HitEffect::RegisterComponent() {
    using engine::Field;
    using T = HitEffect;
    engine::ComponentRegistry::Register<T>("HitEffect", {Field<T>("animLayer", &T::animLayer)});
}
