#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The small window UI_CancelCameraFollow with the button that stops a camera follow: the button
// calls FollowTarget::CancelFollow, which restores the view, and the window closes.
class CancelFollowUI : public KoroGame::KoroFrame {
  public:
    // Template field.
    engine::Ref<engine::Button> button;

    // The button's action.
    void CancelFollow();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
