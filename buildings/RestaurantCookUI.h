#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The cook dialog UI_RestaurantCook [window, restaurant building id, kitchen id]: one tab per
// recipe level the restaurant has reached (it opens on its own level), the dishes of the tab,
// the chosen dish with its ingredients for the portions (1 to 10, red where short) and the
// predicted time. Start takes the ingredients and starts the kitchen's timer: the time of one
// portion is Time x (1 - the cook's time bonus), the factor held at 0.05 at least and rounded
// half away from zero, times the portions. A start is tested whole first: a kitchen that holds a
// dish, a restaurant without its cook or an ingredient short takes nothing.
class RestaurantCookUI : public KoroGame::KoroFrame {
  public:
    int buildingID = 0;
    int kitchenID = 0;
    int buildingLevel = 0;
    int foodID = 0;
    int count = 1;
    bool notEnoughResoucres = false;

    // Template fields.
    engine::Ref<engine::GameObject> foodPanel;
    engine::Ref<engine::Image> foodBox, foodPic;
    engine::Ref<engine::Text> nameText, valueText, messageText;
    std::vector<engine::Ref<engine::GameObject>> resources;
    std::vector<engine::Ref<engine::Image>> resourcesPic;
    std::vector<engine::Ref<engine::Text>> resourcesNameText, resourcesCountText;
    std::vector<engine::Ref<engine::GameObject>> lvButton, selectedLvButton, foodBoxes;
    engine::Ref<engine::GameObject> selectSign, addPanel;
    engine::Ref<engine::Text> countNowText, countNeedText, countHaveText, predictTimeText;
    engine::Ref<engine::GameObject> addButton, reduceButton, closeButton, startButton;

    static constexpr int kMaxCount = 10;
    static constexpr int kStartSound = 1;
    static constexpr int kCloseSound = 5;
    static constexpr int kTabSound = 8;
    static constexpr int kCountSound = 12;
    static constexpr float kLeastFactor = 0.05f;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void ShowList(int level);
    void UpdateRestaurantCook(NoticeEnum id, engine::Args& args);
    void UpdateSelectSign(NoticeEnum id, engine::Args& args);
    int GetFinalTime(int normalTime) const;
    void StartCooking();
    void Close(NoticeEnum id, engine::Args& args);
    void Close();

    // The time factor of the restaurant's cook: 1 - its time bonus, at least 0.05.
    static float CookFactor(int buildingID);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
    void ClickTab(int j);
};
