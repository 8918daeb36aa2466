#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// The look of one tree of a lumbering plot: standing (`tree` over its stump `empty`), cut (the
// stump alone, after a puff of `disappearEffect`), growing back (`restoreEffect` over the stump)
// and shaking under the axe (`leafEffect`, and the tree swaying 0.003 to each side every 1.5 s).
class LumberingTree : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> tree, empty, restoreEffect, leafEffect, disappearEffect;

    engine::Vec3 posStart;  // the tree's local position, taken when created
    bool isShake = false;
    bool isActive = false;  // the tree stands and can be cut

    static constexpr double kShakePeriod = 1.5;
    static constexpr float kSway = 0.003f;
    static constexpr double kPuffSeconds = 0.6;  // the puff of a falling tree

    void SetTree();
    void SetTreeEmpty();
    void SetTreeRestore();
    void TreeShake();
    void CancelTreeShake();

    static void RegisterComponent();

  protected:
    void Awake() override;

  private:
    engine::Routine Shake();
    void SwayTo(float dx, double seconds);
};
