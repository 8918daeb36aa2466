#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/PlotParts.h"
#include "state/RewardSeri.h"
#include "world/SpriteSlider.h"

// One farm plot. It keeps no state of its own: it is locked, being built, idle or growing a crop
// as SlotModule holds a slot and TimerModule a timer under its id, and it derives that again on
// every initialisation (creation, each step, REINITGAME, the unlock of the previous plot).
//
// Bought for entry 0 of its SlotData UnlockCost in coins, built in 5 s (plot 1 then grants item
// 100 once), farmed by the first pig of its work place (LandAndSlotData CorrespondingID entry 0).
// Planting takes the chosen fertilizer and one seed, spends the pig's stamina and adds an
// automatic timer of the seed's Round repeats; the plot waits for the pig's start report
// (LISTENRUN, or 45 ticks of the watchdog), grows through four (tree plots six) pictures, asks
// for watering now and then, and once ripe for a harvesting pig, whose report puts out the
// collect button.
class Land : public engine::Component {
  public:
    enum class FarmLandType : int { normal = 0, tree = 1 };

    // Template fields.
    int landID = 0;
    FarmLandType farmLandType = FarmLandType::normal;
    engine::Ref<engine::Text> isBuildingTimeText;
    engine::Ref<SpriteSlider> slider;
    std::vector<engine::Ref<engine::SpriteRenderer>> cropPic;
    engine::Ref<engine::GameObject> fence;
    PlotParts::Objects lockList, buildingList, idleList, runList;
    engine::Ref<engine::Button> plantingButton, buildButton;
    engine::Ref<engine::GameObject> harvestSign, hungrySign;
    engine::Ref<engine::Button> harvestButton;
    engine::Ref<engine::GameObject> harvestBox;
    engine::Ref<engine::Image> harvestPic;
    engine::Ref<engine::GameObject> inAction, finishEffect;
    engine::Ref<engine::Button> showLandDetailButton;
    engine::Ref<engine::GameObject> target;

    // Run-time state.
    int itemID = 0;
    int fertilizerID = 0;
    bool haveRequest = false;
    bool landIsBuilding = false;
    bool allHarvested = false;
    int state = 0;
    int harvestCount = 0;
    bool isTutorialPlant = false;
    bool autoFixInAction = false;
    int autoFixInActionTime = 0;

    static constexpr int kWatchdogTicks = 45;
    static constexpr int kTutorialSeconds = 18;
    static constexpr int kMinimumSeconds = 10;
    static constexpr int kFirstPlot = 1;
    static constexpr int kFirstPlotGift = 100;
    static constexpr int kGrassCount = 2;

    // Decides the look again from the slot and the timer.
    void Init();
    // What collecting now would grant: the product, and 2 grass from the second planting on.
    std::vector<RewardSeri> GetAllReward();
    // Collects the ready repeats; with oneKey everything but the grant (the caller grants).
    void Harvest(bool oneKey);
    // The player's buttons.
    void PressBuild();
    void PressPlanting();
    void PressDetail();

    // The work formulas with the pig of the work place and the crop's fertilizer.
    int GetFinalTime(int t);
    int GetFinalCount(int n);
    // The first pig of the work place, 0 (with an error log and the analytics event) when none.
    int GetRole();
    int WorkPlace() const;
    bool HarvestShown() const { return PlotParts::Shown(harvestButton); }
    // The kind of the farm plot with that id while the farm map holds it; none for any other id.
    // The seed bag reads it to offer tree seeds on tree plots whatever their ids.
    static std::optional<FarmLandType> KindOf(int landID);

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Listeners(bool on);
    void LandIsLock();
    void LandIsBuilding();
    void LandIsIdle();
    void LandIsRun();
    void Unlock();
    void Run(NoticeEnum id, engine::Args& args);
    void CheckInAction(NoticeEnum id, engine::Args& args);
    void Planting(NoticeEnum id, engine::Args& args);
    void ApplyFertilizer(NoticeEnum id, engine::Args& args);
    void UnlockBuildButton(NoticeEnum id, engine::Args& args);
    void ListenWater(NoticeEnum id, engine::Args& args);
    void ListenHarvest(NoticeEnum id, engine::Args& args);
    void ListenRun(NoticeEnum id, engine::Args& args);
    void CloseHarvestButton(NoticeEnum id, engine::Args& args);
    void ListenRoleButton(NoticeEnum id, engine::Args& args);
    void ReInitGame(NoticeEnum id, engine::Args& args);
    void TutorialPlant(NoticeEnum id, engine::Args& args);
    bool Mine(const engine::Args& args) const;
    void ListenToRun(bool on);
    void RunTick();
    void RequestPig();
    void LandIsCompeleted();
    void InsHarvestBox();
    void GetHarvastCount();
    void SetCropPic(int s);
    int SeedRound() const;
    void AddTask(int type);
    void CancelTask(int type);
    void Disarm();

    bool listeningRun_ = false;
};
