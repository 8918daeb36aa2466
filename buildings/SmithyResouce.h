#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One resource line of the smithy: picture, name and "held/needed", red while short.
class SmithyResouce : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> pic;
    engine::Ref<engine::Text> countText, nameText;

    void Set(int itemID, int countNeed);

    static void RegisterComponent();
};
