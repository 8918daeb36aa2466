#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The announcement that a branch adventure type has just opened, UI_BranchAdventureEvent
// [branch type]: the type's current adventure with its animated object and its story text. "Now"
// travels to the adventure map's branch tab of that type (NOTICEBRANCHADVENTURE); "later"
// closes. It changes no state: the type was opened before the window appeared.
class BranchEventUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::GameObject> eventParent;
    engine::Ref<engine::Button> lateButton, nowButton;

    int branchTypeID = 0;
    int branchAdventureID = 0;

    void Init(engine::Args& args) override;
    void Late();
    void Now();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
