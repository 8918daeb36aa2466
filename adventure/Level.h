#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// One level button of an area picture in the level map: its number and whether it is locked,
// current or cleared against the player's current level.
class Level : public engine::Component {
  public:
    enum State { locked = 0, current = 1, cleared = 2 };

    // Template fields.
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::GameObject>> states;  // locked, current, cleared
    engine::Ref<engine::GameObject> box, flag;

    int level = 0;

    // Shows button `i` (1-based) of `area`.
    void SetLevel(int i, int area);
    // The level id of button `i` of `area`: areas 1 to 4 hold 8 levels each, later areas 12.
    static int LevelOf(int i, int area);

    static void RegisterComponent();
};
