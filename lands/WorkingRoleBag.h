#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "lands/RolePanel.h"
#include "state/RoleSeri.h"

// The worker window UI_ShowWorkingRole of a work place, opened with [UI_ShowWorkingRole, work
// place id, RoleState]: one pig card. The pig of a farm or fish work place cannot be taken off
// while either of its two plots has a timer.
class WorkingRoleBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<RolePanel> rolePanel;
    engine::Ref<engine::Button> roleButton, closeButton;

    int slotID = 0;
    RoleState roleState = RoleState::idle;
    int roleID = 0;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    void Refresh();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void CloseFishRoleUI(NoticeEnum id, engine::Args& args);
};
