#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"
#include "state/RoleSeri.h"

// One row of the pig list: the pig's picture, name, four attributes, the icon of where it
// works, its stamina and (toggled by the list) its three pieces of equipment. In choosing mode
// (a work place other than 0) an idle pig's row has a choose button (sound 10) that takes the
// pig off the map (REMOVEPIGINSCENES_MAX), sends it to work there, and sends
// RESORTWORKINGROLE and CLOSEROLEUI; in browsing mode the row has a detail button (sound 3)
// that opens the pig detail. While active it redraws on UPDATEROLEBOX and UPDATEPP, and
// DELETEROLEBOX [its pig] destroys it at once.
class RoleBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> nameText, strText, intText, dilText, lucText;
    engine::Ref<engine::Image> pigPic, statePic;
    engine::Ref<engine::GameObject> chooseButton, detailButton, weaponPanel, ChangeWeaponButton;
    std::vector<engine::Ref<engine::Image>> weaponPic;  // weapon, shield, ring
    engine::Ref<engine::Slider> ppSlider;
    engine::Ref<engine::Text> ppText;

    int roleID = 0;
    int workingPlaceID = 0;
    RoleState job = RoleState::idle;

    static constexpr KoroFramework::Sound kDetailSound = KoroFramework::Sound::tap;
    static constexpr KoroFramework::Sound kChooseSound = KoroFramework::Sound::choosePig;

    void Set(int roleID, int workingPlaceID, RoleState job);
    void UpdateText();
    // Shows or hides the equipment panel.
    void ChangeMessage();
    void Choose();

    // The icon of a pig state ("Textures/tool/icon/sceneicon_N").
    static std::string StateIcon(RoleState state);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Redraw(NoticeEnum, engine::Args&) { UpdateText(); }
    void DeleteRoleBox(NoticeEnum, engine::Args& args);
};
