#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One row of the work-place pig list: the add look, or the pig's name and its power,
// intelligence, diligence and luck with a remove button.
class WorkingRoleBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> nameText, strText, intText, dilText, lucText;
    engine::Ref<engine::Button> addButton, removeButton;
    engine::Ref<engine::GameObject> rolePanel;

    int workingPlaceID = 0;
    int roleID = 0;

    // Empties the row for the place: the add look.
    void Init(int place);
    // Fills the row with the pig.
    void Set(int pig);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
