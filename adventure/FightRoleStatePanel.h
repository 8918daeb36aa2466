#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"

// One box of the fight's HP panel: a pig's picture, name and HP bar. While active it follows
// UPDATEFIGHTROLESTATE [role id, HP fraction] for its own pig; enemies send the same notice with
// their enemy ids, which lie in another id block than pigs, so only pig boxes move.
class FightRoleState : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> rolePic;
    engine::Ref<engine::Text> roleNameText;
    engine::Ref<engine::Slider> slider;

    int roleID = 0;

    // Shows the pig with a full bar.
    void SetRole(int id);
    void UpdateFightRoleState(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The HP panel of the pigs while a fight runs: the boxes are the direct children of stateParent
// (collected once, in child order, when the panel becomes active); SetRoleStatePanel shows one
// box per pig of the team and hides the rest. Hidden boxes keep their last values.
class FightRoleStatePanel : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::GameObject> stateParent;

    std::vector<engine::Ref<engine::GameObject>> stateBox;

    // Hides every box, then shows box i for pig ids[i]; a team larger than the boxes is logged
    // and its extra pigs get no box.
    void SetRoleStatePanel(const std::vector<int>& ids);

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    void CollectBoxes();
};
