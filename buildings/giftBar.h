#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One gift line of a pig's invitation: the gift's icon and name and "{0}/{1}" held over needed,
// red while the player holds fewer.
class giftBar : public engine::Component {
  public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText, countText;

    void Set(int itemID, int need);

    static void RegisterComponent();
};
