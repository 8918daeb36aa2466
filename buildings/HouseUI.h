#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "engine/ui/Text.h"

// The house window UI_House [window, house id]: the level-up box and one bed line per place
// (slot level + 1), the residents first, and the count "{0}/{1}" of residents over places. An
// upgrade shows the new bed at once; DELETEROLEBOX (a pig dismissed) refreshes the beds.
class HouseUI : public BuildingUI {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> residentButtons;
    engine::Ref<engine::Text> pigCountText;

    void Init(engine::Args& args) override;
    void UpdateUI(NoticeEnum id, engine::Args& args);
    void Upgrade() override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
