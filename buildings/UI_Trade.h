#pragma once
#include <vector>

#include "buildings/BuildingUI.h"

// The trade centre window UI_Trade: the level-up box and a row of trade slots (TradeSlot);
// slots 0 to level / 3 are open (one at levels 1 and 2, two from level 3), the others locked.
class UI_Trade : public BuildingUI {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> tradeSlots;

    void Init(engine::Args& args) override;
    void Upgrade() override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
