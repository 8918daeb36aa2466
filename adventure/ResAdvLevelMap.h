#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The island window UI_ResourcesLevelMap, opened with [58, island]: the island's picture under
// mapParent, its name, and one ResLevel button per level of the island. While open it closes
// on CLOSERESADVLEVELMAP and CLOSEOTHERADVENTUREUI; its back button returns to the resources
// tab of the area map.
class ResAdvLevelMap : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> levelButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> mapParent;
    engine::Ref<engine::Text> stageText;

    // The island shown.
    int resAdvID = 0;

    void Init(engine::Args& args) override;
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlaceMap();
    void ShowLevels();
};
