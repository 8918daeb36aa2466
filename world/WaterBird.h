#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

// A bird rising from the water: it stays where it was made and destroys itself once its
// animation has played through (normalised time 1). A bird without an animator is removed at
// its first frame, with a log line naming it.
class WaterBird : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::Animator> animator;

    static void RegisterComponent();

  protected:
    void Start() override;
    void Update() override;
};
