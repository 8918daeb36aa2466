#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One cost line of a level-up box: the item's icon and the amount, red when the stock is short.
class Resource : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countText;

    void Set(int itemID, int count);

    static void RegisterComponent();
};
