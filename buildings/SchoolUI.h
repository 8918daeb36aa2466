#pragma once
#include <vector>

#include "buildings/BuildingUI.h"

// The school window UI_School: the level-up box and a row of class-rooms (SchoolSlot); slots 0
// to level / 3 are open (one at levels 1 and 2, two from level 3), the others locked. An upgrade
// rebuilds the window, so a slot the new level opens shows at once.
class SchoolUI : public BuildingUI {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> schoolSlots;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void Upgrade() override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
