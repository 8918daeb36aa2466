#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// A short-lived effect on a struck fighter (the templates "Prefabs/role/HitEffect1", "...2",
// "...3" for a crit, "...bow1", "...bow2" for arrows and "...Die" for a dying enemy): its picture
// draws at the sorting order it is given and the object goes 1 s after Init.
class HitEffect : public engine::Component {
  public:
    static constexpr double kLifeTime = 1.0;

    // Template field: the object whose sprite draws the effect.
    engine::Ref<engine::GameObject> animLayer;

    // The sprite's order in its layer := order (the fighters pass their body's order + 1, so
    // the effect draws in front of them); Remove 1 s later.
    void Init(int order);
    void Remove();

    static void RegisterComponent();
};
