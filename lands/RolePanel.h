#pragma once
#include <string>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"
#include "state/RoleSeri.h"

// The card of one work place in the building and land panels: empty with an add button, or the
// pig that works there (picture, name, four attributes, the bonus line of its job, stamina)
// with a coffee button and a remove button. The owning panel calls Init for each card, Set
// when a pig works there, then CanRemove or CantRemove.
//
// Add (sound 3) opens the pig list to choose a pig for this place and job; coffee (sound 11)
// opens the coffee bag for the pig; remove (sound 11) frees the pig and sends
// RESORTWORKINGROLE, and for planting, fish-farming and fishing places also REMOVEPIGINSCENES
// [pig] and CLOSEFISHROLEUI. While active the card redraws its stamina on UPDATEPP.
class RolePanel : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> nameText, strText, intText, dilText, lucText;
    engine::Ref<engine::Text> roleMessageText;  // optional: the job's bonus line
    engine::Ref<engine::GameObject> addButton;
    engine::Ref<engine::GameObject> rolePanel;
    engine::Ref<engine::GameObject> removeButton;
    engine::Ref<engine::Image> rolePic;
    engine::Ref<engine::Slider> ppSlider;
    engine::Ref<engine::Text> ppText;
    engine::Ref<engine::Button> ppRecoverButton;

    int workingPlaceID = 0;
    int roleID = 0;
    RoleState roleState = RoleState::idle;

    static constexpr KoroFramework::Sound kAddSound = KoroFramework::Sound::tap;
    static constexpr KoroFramework::Sound kPigSound = KoroFramework::Sound::coffee;

    void Init(int workingPlaceID, RoleState roleState);
    void Set(int roleID);
    void UpdatePP();
    void CanRemove();
    void CantRemove();

    // The bonus line of a job for the pig's two bonuses (fractions) and its ring's two (fractions);
    // empty for a job without one.
    static std::string BonusLine(RoleState job, float a0, float a1, float r0, float r1);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdatePPNotice(NoticeEnum, engine::Args&) { UpdatePP(); }
    void Remove();
};

// A card's companion that holds its message panel; it has no behaviour of its own.
class RolePanelWithMessage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> roleMessagePanel;

    static void RegisterComponent();
};
