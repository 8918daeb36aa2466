#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One level button of the island window: its number, the island's level icon and one of three
// looks, 0 locked, 1 open, 2 completed. The open and completed looks carry the start button
// (a Button on the look's object); a completed level can be fought again.
class ResLevel : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::GameObject>> states;
    engine::Ref<engine::Image> icon, icon2;

    // The level shown (a ResourcesAdventureData id).
    int adventureID = 0;

    // Shows the island's level at `index` (0-based) in its look, with "等级" {index + 1}, and
    // binds the start buttons.
    void SetLevel(int resAdvID, int index);
    // The start: a locked level does nothing; with no pig in the adventure team the message
    // dialog says "缺少猪猪"; otherwise the fight begins (FIGHTBEGIN [island, level, false,
    // resources]) and the adventure windows close.
    void StartFight(int resAdvID);

    static void RegisterComponent();
};
