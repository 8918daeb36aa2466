#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/LumberingTree.h"
#include "lands/LumberingWarehouse.h"
#include "lands/PlotParts.h"
#include "state/AdReason.h"
#include "state/RewardSeri.h"
#include "world/SpriteSlider.h"

// One lumbering plot: a stand of trees with its warehouse. It keeps no state of its own: it is
// locked, being built (timer item 0), idle, running a cut (item 1) or growing back (item -1) as
// SlotModule holds a slot and TimerModule a timer under its id, and derives that again on every
// initialisation.
//
// Bought for its SlotData price and built in BuildTime seconds; the worker panel starts a run of
// Time seconds (LUMBERINGSTART). The run has PerCutCount cut points per tree; InAdvanceTime
// seconds before each the plot asks the map controller for its two pigs (ADDLUMBERINGTASK), and
// on resuming a run it asks at once for the cuts whose request moment passed while it was not
// ticking. The trees fall as their share of the run passes; 30 s into a minute after the end the
// warehouse offers the wood, and collecting starts the regrowth, tree after tree.
class LumberingLand : public engine::Component {
  public:
    // Template fields.
    int landID = 0;
    engine::Ref<engine::Text> isBuildingTimeText;
    engine::Ref<SpriteSlider> slider;
    PlotParts::Objects lockList, buildingList, idleList, restoreList, runList;
    std::vector<engine::Ref<LumberingTree>> trees;
    engine::Ref<LumberingWarehouse> lumberingWarehouse;
    engine::Ref<engine::Button> startButton, startButton2, buildButton, adButton1, adButton2;
    engine::Ref<SpriteSlider> restoreSlider;
    engine::Ref<engine::Text> restoreText;

    // Run-time state.
    engine::Ref<engine::Button> harvestButton;  // the warehouse's
    bool landIsBuilding = false;
    bool landIsRestoring = false;
    int perCutCount = 0;
    int inAdvanceTime = 0;

    static constexpr int kFirstPlot = 41;
    static constexpr int kTargetsPerPlot = 11;
    static constexpr int kWood = 2;

    void Init();
    // The build confirmation and payment, then the build timer.
    void Build();
    void Unlock();
    void Restore();
    void GetWood();
    void RestoreTree();
    void CutTree_OffLine();
    void RestoreComplete();
    // The collect of the warehouse's button: wood, effect, regrowth.
    void Collect();
    void PressStart();

    int GetFinalCount(int normalCount);
    int GetWoodCount();
    int RateAdd(int level);
    // The pigs of the work place (0 for a missing one).
    int GetRole(int index) const;
    int TreeCount() const { return static_cast<int>(trees.size()); }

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
    void LumberingStart(NoticeEnum id, engine::Args& args);
    void CutTree(NoticeEnum id, engine::Args& args);
    void ShakeTree(NoticeEnum id, engine::Args& args);
    void StopShakeTree(NoticeEnum id, engine::Args& args);
    void UpdateWarehouse(NoticeEnum id, engine::Args& args);
    void UpdateBuildButton(NoticeEnum id, engine::Args& args);
    void ReInitGame(NoticeEnum id, engine::Args& args);
    bool Mine(const engine::Args& args) const;
    void SpeedUp(AdReason reason);

    bool listeningRun_ = false;
};
