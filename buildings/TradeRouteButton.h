#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A fixed route of the route picker: level, name, goods sent and brought back at that level,
// time before bonuses, the choose button and the level button. An upgrade is refused with
// "等级上限" from the trade centre's level on; otherwise it costs UpgradeCost + CostAdd x
// (level - 1) coins after a confirmation.
class TradeRouteButton : public engine::Component {
  public:
    int tradeSlotID = 0, tradeRouteID = 0, level = 1;
    int resource1ID = 0, resource2ID = 0;
    int cost = 0;

    // Template fields.
    engine::Ref<engine::Text> levelText, title, timeText, resource1CountText, resource2CountText;
    engine::Ref<engine::Image> resource1Pic, resource2Pic;
    engine::Ref<engine::Button> levelButton, chooseButton;

    void Set(int slotID, int routeID);
    void Upgrade_Message();
    void Upgrade();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
