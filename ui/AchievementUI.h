#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The achievement list, window UI_Achievement (opened from the statue's panel): one
// AchievementBox row per achievement, reached ones first, then open ones, then rewarded ones,
// under the progress line "成就进度" ({0} rewarded of {1} achievements) and its slider. The play
// time button (sound 3) opens the statistics UI_PlayerData; the close button plays sound 5.
//
// Building the list first moves every open achievement whose counter reached its target to
// reached. The first row of `content` is the row template and shows the first achievement;
// every further achievement gets a copy of `achievementBoxTemplate`. While open the list
// rebuilds itself on UPDATEACHIEVEMENTUI.
class AchievementUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> achievementBox;  // the row template, first child of content
    std::string achievementBoxTemplate;              // template of every further row
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> achievementCompleteProgressText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> playTimeButton;
    engine::Ref<engine::Button> closeButton;

    void Init(engine::Args& args) override;
    // Checks the achievements and rebuilds the rows and the progress line.
    void SetUp();
    // The rows of the list in list order (the rows being removed left out).
    std::vector<engine::GameObject*> Rows() const;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateAchievementUI(NoticeEnum, engine::Args&) { SetUp(); }
};
