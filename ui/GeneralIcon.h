#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An item icon with its count, used in the reward rows of other panels. A tap plays sound 3 and
// opens the item's detail window (UI_ShowItemDetail).
class GeneralIcon : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> button;

    int itemID = 0;

    void Set(int id, int count);

    static void RegisterComponent();
};
