#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "lands/RolePanel.h"

// The fishing window UI_Fishing, opened with [UI_Fishing, spot id]: the spot's pig card, the start
// button with the predicted period, and while fishing the five cells of the box and the collect
// button. Taking the pig off while fishing stops the spot and hands over the catch; a pig
// assigned here but never started is released when the window closes.
class FishingUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> fishBoxes;
    std::vector<engine::Ref<engine::Image>> fishIcon;
    engine::Ref<RolePanel> rolePanel;
    engine::Ref<engine::Button> startButton, harvestButton, closeButton;
    engine::Ref<engine::GameObject> idlePanel, fishingPanel;
    engine::Ref<engine::Text> predictTimeText;

    int slotID = 0;
    int workingRoleID = 0;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    // The spot's period with the pig's time bonus, at least 10 s.
    int GetFinalTime(int t);
    void StartFishing();
    void Harvest();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void Refresh();
    void UpdateFish();
    int PeriodOfSpot() const;
};
