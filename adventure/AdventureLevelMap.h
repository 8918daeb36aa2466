#pragma once
#include <string>
#include <vector>

#include "adventure/AdventureFrame.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The level map UI_AdventureLevelMap [area]: the picture of one area with its level buttons
// (the direct children of its "Level_All" object), each locked, current or cleared. There is no
// choice of level: the start button always goes to the current level's step map, with the
// adventure team's panel. Closes on CLOSEOTHERADVENTUREUI and CLOSEADVENTURELEVELMAP.
class AdventureLevelMap : public AdventureFrame {
  public:
    AdventureLevelMap()
        : AdventureFrame({NoticeEnum::CLOSEOTHERADVENTUREUI, NoticeEnum::CLOSEADVENTURELEVELMAP}) {}

    // Template fields.
    std::vector<std::string> adventureMaps;  // the picture template of each area, area 1 first
    engine::Ref<engine::GameObject> adventureMapParent;
    engine::Ref<engine::GameObject> startButton, backButton, monsterButton;

    int area = 0;
    int selectedLevel = 0;
    engine::Ref<engine::GameObject> levelButtonParent;
    std::vector<engine::Ref<engine::GameObject>> levelButton;

    void Init(engine::Args& args) override;

    void Back();
    void StartLevel();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
