#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// One cell of the build list: the building's icon, name, description, base cost in coins, wood
// and stone, build time in minutes, a new sign for a building of the current home level, and
// the build button. The button (sound 1) shows "资源不足" when the full cost is not covered;
// otherwise it enters build mode for the building (TOBUILDBUILDING [id]), opens UI_CancelBuild
// and closes the list.
class BuildingBox : public engine::Component {
  public:
    int buildingID = 0;

    // Template fields.
    engine::Ref<engine::Image> buildingIcon;
    engine::Ref<engine::Text> nameText, messageText, coinText, woodText, stoneText, timeText;
    engine::Ref<engine::GameObject> newSign, buildButton;

    static constexpr int kBuildSound = 1;

    void Set(int id);
    void Build();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
