#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The collect dialog UI_RestaurantGetFood [window, kitchen id, food id, portions]: the finished
// dish goes onto the counter (sell) or into the bag. Only the stock that already holds the dish
// is offered, so a dish stands in one stock at a time. The kitchen's timer is what is collected:
// a dialog whose kitchen holds no finished dish (collected already) grants nothing. Either way
// the portions count once toward the dish-collecting tasks.
class RestaurantGetFoodUI : public KoroGame::KoroFrame {
  public:
    int kitchenID = 0;
    int foodID = 0;
    int count = 0;

    // Template fields.
    engine::Ref<engine::Image> foodBox, foodPic;
    engine::Ref<engine::Text> nameText, valueText, messageText, countText;
    engine::Ref<engine::GameObject> sellButton, bagButton, closeButton;

    static constexpr int kCollectSound = 1;
    static constexpr int kCloseSound = 5;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    // Collects the dish onto the counter (sell) or into the bag.
    void Collect(bool sell);
    void Close(NoticeEnum id, engine::Args& args);
    void Close();

    static void RegisterComponent();
};
