#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The age-rating notice UI_AgeTips, opened from the start window; its text is part of its
// template. The close button (template field closeButton) closes it.
class AgeTipsUI : public KoroGame::KoroFrame {
  public:
    engine::Ref<engine::Button> closeButton;

    // FRAME_DEL [own id].
    void Close();

  protected:
    void OnEnable() override;
};
