#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

// A food cell of the cook dialog: the dish's picture; a click (sound 14) moves the dialog's
// marker onto the cell (UPDATECOOKSELECTSIGN [world position]) and chooses the dish
// (UPDATERESTAURANTCOOK [food id]).
class RestaurantCookBox : public engine::Component {
  public:
    engine::Ref<engine::Image> itemImage;
    int foodID = 0;

    static constexpr int kClickSound = 14;

    void Set(int foodID);
    void Click();

    static void RegisterComponent();
};
