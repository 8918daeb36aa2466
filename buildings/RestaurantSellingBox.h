#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One place of the restaurant's counter: empty with an add button (the food bag, which moves a
// kept dish onto the counter; "缺少猪猪" without a cook), or a dish on sale with its count and a
// remove button (its whole count back to the bag). A sale plays the box's "sell" animation;
// when its state "foodselling_down" has ended (at once on a box without an animator), the box
// sends UPDATERESTAURANT, so the panel shows the new counts after the animation.
class RestaurantSellingBox : public engine::Component {
  public:
    int buildingID = 0;
    int foodID = 0;

    // Template fields.
    engine::Ref<engine::GameObject> foodBox;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> addButton, removeButton;

    std::string info;    // the animation state read last
    bool check = false;  // a sale animation is playing

    static constexpr int kAddSound = 3;
    static constexpr int kRemoveSound = 11;

    void Init(int buildingID);
    void Set(int foodID);
    void SellAnim();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void Update() override;
};
