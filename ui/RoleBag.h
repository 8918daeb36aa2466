#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"
#include "state/RoleSeri.h"

// The pig list UI_ShowRoles, opened with [UI_ShowRoles, work place id, RoleState job]. Work
// place 0 browses the pigs (each row has a detail button); another work place chooses one for
// that job (an idle pig's row has a choose button, RoleBox). Every pig gets a row, grouped by
// state as RoleModule::FindAllRoleByState orders them, under the count line "猪猪和房间数量"
// (pigs and rooms). The change-message button (sound 8) toggles every row's equipment; the
// close button (sound 5) sends CLOSEROLEUI, which closes every open pig list. DELETEROLEBOX
// recounts.
class RoleBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> roleBox, roleBox2;  // the two placed rows
    std::string roleBoxTemplate;                        // template of every further row
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> closeButton, changeMessageButton;
    engine::Ref<engine::Text> roleCountText;

    int workingPlaceID = 0;
    RoleState roleState = RoleState::idle;

    static constexpr KoroFramework::Sound kChangeSound = KoroFramework::Sound::select;
    static constexpr KoroFramework::Sound kCloseSound = KoroFramework::Sound::closeWindow;

    void Init(engine::Args& args) override;
    // The rows of the list, in list order.
    std::vector<engine::GameObject*> Rows() const;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateCount();
    void CloseNotice(NoticeEnum, engine::Args&) { HideFrame(frameEnum); }
    void Recount(NoticeEnum, engine::Args&) { UpdateCount(); }
};
