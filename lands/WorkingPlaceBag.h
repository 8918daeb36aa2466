#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "lands/WorkingRoleBox.h"

// The pig list of one work place, window UI_ShowWorkingPlaceRoles, opened with
// [UI_ShowWorkingPlaceRoles, work place id]: a row per pig working there, the other rows empty
// with their add look. Nothing in the game opens it; the developer panel may.
class WorkingPlaceBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<WorkingRoleBox>> roleButtons;
    engine::Ref<engine::Button> closeButton;

    int workingPlaceID = 0;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    void Refresh();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Resort(NoticeEnum id, engine::Args& args);
    void CloseUI(NoticeEnum id, engine::Args& args);
};
