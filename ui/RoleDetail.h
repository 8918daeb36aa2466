#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"

// The pig detail UI_ShowRolesDetail, opened with [UI_ShowRolesDetail, pig id]: picture, name,
// the four base attributes (green once at the maximum of the kind), trait labels, the five
// fight numbers, stamina, and the three equipment slots (weapon, shield, ring) with their
// remove buttons (sound 11; the piece goes back to stock and UPDATEROLEBOX is sent). Buttons
// open the bag on books, weapons, shields, tools or coffee for this pig (sound 3, coffee 11).
//
// Dismissal: with fewer than 20 pigs the message "遣散规则" (with 20); with 20 or more and the
// pig at work "无法遣散"; otherwise a confirm dialog "遣散猪猪" with the pig's name, whose
// confirm removes the pig, sends DELETEROLEBOX [pig] and closes. A pig no longer owned when the
// confirm comes is not removed again. Redraws on UPDATEROLEBOX and UPDATEPP.
class RoleDetail : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Image> rolePic;
    engine::Ref<engine::Text> nameText;
    std::vector<engine::Ref<engine::Text>> tagsText;
    engine::Ref<engine::Text> powText, inteText, dilText, lucText;
    engine::Ref<engine::Text> hpText, apText, critRateText, attackSpeedText, moveSpeedText;
    engine::Ref<engine::Text> introduceText;
    engine::Ref<engine::Text> weaponNameText, shieldNameText, ringNameText;
    engine::Ref<engine::Text> weaponMessageText, shieldMessageText, ringMessageText;
    engine::Ref<engine::Image> weaponPic, shieldPic, ringPic;
    engine::Ref<engine::GameObject> GiveBookButton;
    std::vector<engine::Ref<engine::GameObject>> weaponButton;        // weapon, shield, ring
    std::vector<engine::Ref<engine::GameObject>> removeWeaponButton;  // weapon, shield, ring
    engine::Ref<engine::Slider> ppSlider;
    engine::Ref<engine::Text> ppText;
    engine::Ref<engine::GameObject> ppRecoverButton, freeRoleButton, closeButton;

    int roleID = 0;

    static constexpr int kDismissThreshold = 20;
    static constexpr KoroFramework::Sound kOpenSound = KoroFramework::Sound::tap,
                                          kPigSound = KoroFramework::Sound::coffee,
                                          kCloseSound = KoroFramework::Sound::closeWindow;
    static constexpr const char* kNoWeaponPic = "Textures/tool/icon/weaponaddicon_0";
    static constexpr const char* kNoShieldPic = "Textures/tool/icon/weaponaddicon_1";
    static constexpr const char* kNoRingPic = "Textures/tool/icon/weaponaddicon_2";

    void Init(engine::Args& args) override;
    void UpdateRoleDetail();
    // The dismiss button.
    void Dismiss();
    // Dismisses the pig (after the confirmation).
    void FreeRole();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Redraw(NoticeEnum, engine::Args&) { UpdateRoleDetail(); }
};
