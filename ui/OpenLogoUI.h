#pragma once
#include "engine/Box.h"
#include "framework/KoroFrame.h"

// The makers' logo screen UI_OpenLogo after the health advice: shown for 3 s of game time, then
// it asks the game controller for the start window (INSSTARTUI) and closes.
class OpenLogoUI : public KoroGame::KoroFrame {
  public:
    static constexpr double kShownSeconds = 3;

    void Init(engine::Args& args) override;
    // INSSTARTUI, then FRAME_DEL [own id].
    void Close();
};
