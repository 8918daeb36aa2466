#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The visitor centre window UI_VisitorCenter [window, building id]: the level-up box, the
// visitor count, today's income, the income waiting, and per map part (home, farm, fish, zoo,
// lumbering, mining) its coins out of 999 and its share of all working places. The collect
// button takes what waits as coins (nothing happens with nothing waiting); UPDATEVISITORCENTERUI
// refreshes the view.
class VisitorCenterUI : public BuildingUI {
  public:
    // Template fields.
    engine::Ref<engine::Text> pigCountText, coinTodayText, tempcoinText;
    std::vector<engine::Ref<engine::Text>> partCoinText;
    std::vector<engine::Ref<engine::Slider>> partSlider;
    engine::Ref<engine::Button> getCoinButton;

    static constexpr int kParts = 6;

    void Init(engine::Args& args) override;
    void UpdateMessage(NoticeEnum id, engine::Args& args);
    void Upgrade() override;
    void Collect();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
