#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/PlotParts.h"
#include "state/AdReason.h"
#include "state/RewardSeri.h"
#include "world/SpriteSlider.h"

// One mining plot: a rock face with ore at six of its positions (three on the left, worked by
// pig 0, three on the right, worked by pig 1) and its warehouse display. Its life cycle is the
// lumbering plot's (slot and timer under its id: locked, building, idle, digging, restoring);
// what is its own is the ore layout, saved in MiningLayoutModule so that a restart shows the
// same rocks and replaced at every collection, the ranks of rocks that the dig reports clear,
// the ore formulas (the extra-piece chance drops 5 after every success) and the resume check.
class MiningLand : public engine::Component {
  public:
    // Template fields.
    int landID = 0;
    engine::Ref<engine::Text> isBuildingTimeText;
    engine::Ref<SpriteSlider> slider;
    PlotParts::Objects lockList, buildingList, idleList, restoreList, runList;
    std::vector<engine::Ref<engine::SpriteRenderer>> mines;  // first half left, the rest right
    engine::Ref<engine::GameObject> miningWarehouse;
    engine::Ref<engine::Button> startButton, startButton2, buildButton, adButton1, adButton2, harvestButton;
    engine::Ref<SpriteSlider> restoreSlider, wareHouseSlider;
    engine::Ref<engine::Text> restoreText, timeText;
    engine::Ref<engine::GameObject> sliderTimeCanvas, finishEffect;

    // Run-time state.
    std::vector<std::string> allMinesSprite;
    std::vector<int> leftMines, rightMines;
    bool landIsBuilding = false;
    bool landIsRestoring = false;
    int perCutCount = 0;
    int inAdvanceTime = 0;

    static constexpr int kFirstPlot = 61;
    static constexpr int kTargetsPerPlot = 16;
    static constexpr int kStone = 3;
    static constexpr int kRocks = 6;
    static constexpr int kChanceDrop = 5;
    static constexpr const char* kRockSprites[] = {"Textures/scenes/mining_49", "Textures/scenes/mining_50",
                                                   "Textures/scenes/mining_51", "Textures/scenes/mining_61"};

    void Init();
    void Build();
    void Unlock();
    void Restore();
    void GetOre();
    void RestoreTree();
    void DigMine_OffLine();
    void RestoreComplete();
    void Collect();
    void PressStart();
    void LoadMinesLayout();
    void InsMine(int count);

    int GetFinalCount(int normalCount);
    int GetOreCount();
    int RateAdd(int level);
    int GetRole(int index) const;

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listeners(bool on);
    void ListenToRun(bool on);
    void LandIsLock();
    void LandIsBuilding();
    void LandIsIdle();
    void LandIsRestore();
    void LandIsRun();
    void Run(NoticeEnum id, engine::Args& args);
    void RunTick();
    void Request(int j);
    void ShowWarehouse();
    void MiningStart(NoticeEnum id, engine::Args& args);
    void DigMine(NoticeEnum id, engine::Args& args);
    void UpdateWarehouse(NoticeEnum id, engine::Args& args);
    void UpdateBuildButton(NoticeEnum id, engine::Args& args);
    void ReInitGame(NoticeEnum id, engine::Args& args);
    void CheckTheLastOneTask(NoticeEnum id, engine::Args& args);
    bool Mine(const engine::Args& args) const;
    void ShowRock(int position, int picture);
    void HideRocks();

    bool listeningRun_ = false;
};
