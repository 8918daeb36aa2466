#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "lands/RolePanel.h"
#include "state/RoleSeri.h"
#include "tables/PPData.h"

// The worker window UI_LumberingRole of a lumbering or mining plot, opened with
// [UI_LumberingRole, plot id, RoleState lumbering or mining]: what the plot yields (the base
// amount and each piece level's chance), the two pig cards of its work place, the run time and
// the start button, shown only with two pigs and no timer on the plot. Starting spends both pigs'
// stamina and sends LUMBERINGSTART or MININGSTART; a tired pig gets the coffee offer instead and
// nothing is spent. Any start closes the window. Ids below 50 are lumbering plots.
class LumberingRoleUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<RolePanel>> rolePanels;
    engine::Ref<engine::Button> closeButton, startButton;
    engine::Ref<engine::Text> rateText, predictTimeText;

    int slotID = 0;
    std::vector<int> workingRoleID;
    RoleState state = RoleState::idle;

    static constexpr int kLumberingBelow = 50;

    void Init(engine::Args& args) override;
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void SetPredictTime(bool isActive);
    void GetCoffee();
    void Close(NoticeEnum id, engine::Args& args);
    // The start button (not the engine's Start, which runs on the first frame).
    void StartWork();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The stamina kind and start notice of `state`; false for a state that is neither.
    bool Job(PPData::PPEnum& pp, NoticeEnum& notice) const;
    int Pig(int index) const;
};
