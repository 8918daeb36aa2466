#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The end panel UI_FinishExplore of an exploration whose time is up: a sound on opening; its
// button opens the transition UI_Transition, at whose middle the exploration is collected, and
// closes the panel.
class FinishExploreUI : public KoroGame::KoroFrame {
  public:
    // Template field.
    engine::Ref<engine::Button> comfirmButton;

    void Init(engine::Args& args) override;
    void Comfirm();

    static void RegisterComponent();
};
