#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A waiting pig of the pub panel: its picture, name and the gifts it asks for; the detail
// button (sound 3) opens UI_ShowPubRolesDetail [pig], where it is invited.
class PubBox : public engine::Component {
  public:
    int pubID = 0;
    int pubRoleID = 0;

    // Template fields.
    engine::Ref<engine::Image> pigPic;
    engine::Ref<engine::Text> nameText;
    std::vector<engine::Ref<engine::GameObject>> itemWant;  // item icons
    engine::Ref<engine::GameObject> detailButtton;

    static constexpr int kDetailSound = 3;

    void Set(int id, int houseID);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
