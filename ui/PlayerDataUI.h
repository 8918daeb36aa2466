#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The player statistics, window UI_PlayerData (opened from the achievement list): ten numbers
// in plain decimals, by index: 0 days played, 1 total play time "hh:mm:ss", 2 pigs owned, the
// lifetime counts of 3 plantings, 4 fish farmings, 5 lumbering, 6 mining, 7 trades, 8 fights won,
// and 9 animals owned. Opening fills all ten; while open each one-second tick (RUN) refreshes
// the play time alone. The close button plays sound 5.
class PlayerDataUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kTextCount = 10;
    static constexpr int kPlayTimeIndex = 1;

    // Template fields.
    std::vector<engine::Ref<engine::Text>> dataTexts;
    engine::Ref<engine::Button> closeButton;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetText(int index, int value);
    void ShowPlayTime();
    void Run(NoticeEnum, engine::Args&) { ShowPlayTime(); }
};
