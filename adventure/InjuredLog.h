#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

// The floating damage number over a struck fighter ("Prefabs/Element/InjuredLog", and
// "Prefabs/Element/InjuredLog1" for a crit): a child of the fighter, so it goes with it, and
// otherwise gone 0.5 s after Init.
class InjuredLog : public engine::Component {
  public:
    static constexpr double kLifeTime = 0.5;

    // Template field.
    engine::Ref<engine::Text> valueText;

    // Moves the number by a random x in [-0.1, 0.1], then a random y in [-0.1, 0.1]; shows
    // "-<value>" (also for 0); Remove 0.5 s later.
    void Init(int value);
    void Remove();
    // A pulse: scale to (0.15, 0.15, 0) over 0.35 s, wait 0.35 s, scale to (0.1, 0.1, 0) over
    // 0.35 s. Nothing in the fight starts it.
    engine::Routine MoveText();

    static void RegisterComponent();
};
