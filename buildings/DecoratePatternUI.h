#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The mode window UI_DecoratePattern with its confirm button, open while the player decorates,
// removes decorations or moves buildings: confirming plays 5, leaves the mode that is on (sound
// 3 and its exit notice) and closes. Outside every mode it only plays 5 and closes.
class DecoratePatternUI : public KoroGame::KoroFrame {
  public:
    // Template field.
    engine::Ref<engine::Button> confirmButton;

    static constexpr int kConfirmSound = 5;
    static constexpr int kExitSound = 3;

    void Confirm();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
