#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "state/RoleSeri.h"

// The pig list UI_ShowRoles, opened with [UI_ShowRoles, work place id, RoleState]. Work place 0
// browses the pigs; another work place chooses one: an idle pig's row has a choose button that
// plays sound 10, takes the pig off the map (REMOVEPIGINSCENES_MAX), sends it to work there with
// the state, asks the places to re-sort their pigs (RESORTWORKINGROLE) and closes the list. Each
// row shows the pig's name and four attributes. The pig detail, equipment and sorting of the
// full list are not built yet.
class RoleBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> content;  // row objects: Name, Abilities, ChooseButton
    engine::Ref<engine::Text> roleCountText;
    engine::Ref<engine::Button> closeButton;

    int workingPlaceID = 0;
    RoleState roleState = RoleState::idle;

    void Init(engine::Args& args) override;
    // The choose button of a row.
    void Choose(int roleID);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
