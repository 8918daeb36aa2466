/*
 * Ends a figure's showing from its own Update, by animation progress or, lacking an animator, by
 * summed frame time that restarts on each enable.
 */
#include "buildings/restaurantRole.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void restaurantRole::Update() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // The state name is checked too, so another state's finished progress cannot hide the
        // figure.
        if (animator->IsName("restaurant_role") && animator->NormalizedTime() >= 1)
            gameObject().SetActive(false);
        return;
    }
    served_ += engine::Time::DeltaTime();
    if (served_ >= kServeSeconds) gameObject().SetActive(false);
}

void restaurantRole::RegisterComponent() {
    engine::ComponentRegistry::Register<restaurantRole>("restaurantRole");
}
