#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The window UI_CancelBuild with the button that leaves build mode (sound 5, then, in build
// mode, sound 3 and EXITBUILDBUILDING) and closes.
class CancelBuildUI : public KoroGame::KoroFrame {
  public:
    // Template field.
    engine::Ref<engine::Button> cancelButton;

    void Cancel();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
