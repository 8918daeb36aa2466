#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The detail of a dish, window UI_FoodDetail, opened with [UI_FoodDetail, food id]: its frame in
// the level colour, picture, name, value ("价值") and description, and the recipe's ingredients
// one place each (picture, name, "X" and the count); a place whose ingredient id is 0 is hidden.
// It closes without a sound.
class FoodDetailUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Image> foodBox;
    engine::Ref<engine::Image> foodPic;
    engine::Ref<engine::Text> nameText, valueText, messageText;
    engine::Ref<engine::GameObject> closeButton;
    std::vector<engine::Ref<engine::GameObject>> resources;
    std::vector<engine::Ref<engine::Image>> resourcesPic;
    std::vector<engine::Ref<engine::Text>> resourcesNameText;
    std::vector<engine::Ref<engine::Text>> resourcesCountText;

    int foodID = 0;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
