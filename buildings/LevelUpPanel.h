#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The level-up box of a building window: this level and the next, the cost lines (Resource, one
// per entry of the building's ResourceCount, gathered from the children of resoucesParent), a
// marker when the stock is short, and the upgrade button, shown only while the stock covers the
// cost. The button runs the window's action only while the building's level is below the home
// level; otherwise it shows "等级提示". At the highest level the cover replaces the box.
class LevelUpPanel : public engine::Component {
  public:
    using Action = std::function<void()>;

    // Template fields.
    engine::Ref<engine::Text> thisLevelText, nextLevelText, levelText;
    engine::Ref<engine::GameObject> levelNormal, levelMaxCover;
    engine::Ref<engine::Text> thisLevelText_Cover;
    engine::Ref<engine::GameObject> resoucesParent;
    engine::Ref<engine::GameObject> noEnoughResourcesGamobjet;
    engine::Ref<engine::Button> levelUpButton;

    std::vector<engine::Ref<engine::GameObject>> resources;
    int level = 0;

    void Init(int buildingID, const std::string& thisLevelMessage, const std::string& nextLevelMessage,
              Action a, bool isEnoughResources);
    void Init_LevelMax(int buildingID, const std::string& thisLevelMessage);

    static void RegisterComponent();
};
