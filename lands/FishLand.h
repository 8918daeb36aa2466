#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/PlotParts.h"
#include "state/RewardSeri.h"
#include "world/SpriteSlider.h"

// One fish-farming pond: the farm plot's life cycle with a fodder and a fry in place of the
// fertilizer and the seed. Bought, built in 5 s, stocked by the first pig of its work place; the
// batch timer is not automatic, so one batch gives one collection: the fish and its level's roe.
// The first pond is 21; the water surface shows only in the last third of growth; the collect
// button comes 1.5 s after the pig's netting report.
class FishLand : public engine::Component {
  public:
    enum class FishLandType : int { freshwater = 0, saltwater = 1 };

    // Template fields.
    int landID = 0;
    FishLandType fishLandType = FishLandType::freshwater;
    engine::Ref<engine::Text> isBuildingTimeText;
    engine::Ref<SpriteSlider> slider;
    engine::Ref<engine::SpriteRenderer> fishPic, sea;
    engine::Ref<engine::GameObject> fence;
    PlotParts::Objects lockList, buildingList, idleList, runList;
    engine::Ref<engine::Button> fishFarmingButton, buildButton;
    engine::Ref<engine::GameObject> harvestSign, hungrySign;
    engine::Ref<engine::Button> harvestButton;
    engine::Ref<engine::GameObject> harvestBox;
    engine::Ref<engine::Image> harvestPic;
    engine::Ref<engine::GameObject> inAction, finishEffect;
    engine::Ref<engine::Button> showLandDetailButton;

    // Run-time state.
    int itemID = 0;
    int fodderID = 0;
    bool haveRequest = false;
    bool landIsBuilding = false;
    int state = 0;
    bool autoFixInAction = false;
    int autoFixInActionTime = 0;

    static constexpr int kFirstPond = 21;
    static constexpr double kHarvestDelay = 1.5;

    void Init();
    // The fish, and the roe of its level.
    std::vector<RewardSeri> GetAllReward();
    void Harvest(bool oneKey);
    void PressBuild();
    void PressFishFarming();
    void PressDetail();
    int GetFinalTime(int t);
    int GetFinalCount(int n);
    int GetRole() const;
    int WorkPlace() const;
    bool HarvestShown() const { return PlotParts::Shown(harvestBox); }

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listeners(bool on);
    void LandIsLock();
    void LandIsBuilding();
    void LandIsIdle();
    void LandIsRun();
    void Unlock();
    void Run(NoticeEnum id, engine::Args& args);
    void CheckInAction(NoticeEnum id, engine::Args& args);
    void FishFarming(NoticeEnum id, engine::Args& args);
    void ApplyFodder(NoticeEnum id, engine::Args& args);
    void UnlockBuildButton(NoticeEnum id, engine::Args& args);
    void ListenFeed(NoticeEnum id, engine::Args& args);
    void ListenHarvest(NoticeEnum id, engine::Args& args);
    void ListenRun(NoticeEnum id, engine::Args& args);
    void CloseHarvestButton(NoticeEnum id, engine::Args& args);
    void ListenRoleButton(NoticeEnum id, engine::Args& args);
    void ReInitGame(NoticeEnum id, engine::Args& args);
    bool Mine(const engine::Args& args) const;
    void ListenToRun(bool on);
    void RunTick();
    void LandIsCompeleted();
    engine::Routine CollectRoutine();
    void InsHarvestBox();
    void AddTask(int type);
    void CancelTask(int type);

    bool listeningRun_ = false;
};
