#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A temporary route of the route picker: the goods at level 1, the amount shown by its Count
// column, its time; no level and no upgrade. One trade uses it up.
class TradeRouteTEM : public engine::Component {
  public:
    int tradeSlotID = 0, tradeRouteID = 0;
    int resource1ID = 0, resource2ID = 0;

    // Template fields.
    engine::Ref<engine::Text> timeText, resource1NameText, resource2NameText, resource1CountText,
        resource2CountText;
    engine::Ref<engine::Image> resource1Pic, resource2Pic;
    engine::Ref<engine::Button> chooseButton;

    void Set(int slotID, int routeID);

    // The choice of a route for a slot: sound 10, SETTRADEROUTE [slot, route], then the picker
    // closes; shared by both kinds of entries.
    static void Choose(int slotID, int routeID);

    static void RegisterComponent();
};
