#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The ending window UI_Ending: a picture of the settlement's happy end; its close button
// (template field closeButton, listener set each time the window becomes active) closes it.
// Nothing in the game opens it.
class EndingUI : public KoroGame::KoroFrame {
  public:
    engine::Ref<engine::Button> closeButton;

    // FRAME_DEL [own id].
    void Close();

  protected:
    void OnEnable() override;
};
