#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The home-level tip, window UI_LocationTips: of its tips (one per home level from 2 up) only
// the one of the current home level shows. Its confirm button plays sound 5 and closes it. At a
// home level without a tip every tip stays hidden, with a log line.
class LocationTipsUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> levelTips;
    engine::Ref<engine::Button> comfirmButton;

    static constexpr int kFirstLevel = 2;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
