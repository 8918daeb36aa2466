#pragma once
#include "engine/Box.h"
#include "framework/KoroFrame.h"

// The health-advice screen UI_HealthyGame of the domestic build: shown for 5 s of game time,
// then it opens the logo screen UI_OpenLogo and closes.
class HealthyGameUI : public KoroGame::KoroFrame {
  public:
    static constexpr double kShownSeconds = 5;

    void Init(engine::Args& args) override;
    // FRAME_ADD [UI_OpenLogo], then FRAME_DEL [own id].
    void Close();
};
