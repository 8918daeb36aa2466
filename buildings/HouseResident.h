#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One bed line of the house window: hidden, an empty bed, or a resident with name and picture
// whose detail button opens the pig's detail window (sound 3, [UI_ShowRolesDetail, role id]).
class HouseResident : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> slot, role;
    engine::Ref<engine::Text> roleNameText;
    engine::Ref<engine::GameObject> roleDetailButton;
    engine::Ref<engine::Image> pigPic;

    int roleID = 0;

    static constexpr int kDetailSound = 3;

    void SetEmpty();
    void SetSlot();
    void SetRole(int id);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
