#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/RoleSeri.h"

// The pig card of a work place inside the land windows (the pig card of the panels, RolePanel,
// sits in ui/, above this folder): empty with its add button, or the pig's picture,
// name, four attributes, state and stamina with a remove button. The add button opens the pig
// list UI_ShowRoles for the place; the remove button frees the pig and tells the maps and the
// worker windows (RESORTWORKINGROLE; for planting, fish-farming and fishing places also
// REMOVEPIGINSCENES [pig] and CLOSEFISHROLEUI).
class LandRolePanel : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> emptyLook, roleLook;
    engine::Ref<engine::Image> roleImage;
    engine::Ref<engine::Text> nameText, attributeText, stateText, messageText, ppText;
    engine::Ref<engine::Slider> ppSlider;
    engine::Ref<engine::Button> addButton, removeButton;

    // An empty card for the place.
    void Init(int workingPlaceID, RoleState state);
    // Shows the pig.
    void Set(int roleID);
    // Refreshes the stamina line "{0}/{1}" and its bar.
    void UpdatePP();
    void CanRemove();
    void CantRemove();
    int RoleID() const { return roleID_; }

    static void RegisterComponent();

  private:
    void Remove();

    int workingPlaceID_ = 0;
    RoleState state_ = RoleState::idle;
    int roleID_ = 0;
};
