#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/PlotParts.h"

// A fishing spot of the fish map: a plot whose pig sits and fishes. Locked, built and idle as a
// farm plot; the spot is its own work place. Once fishing is started in the fishing window, every
// finished period lands one fish of the spot's water in its box (FishingModule), which holds at
// most 5; periods that find the box full pass without a catch. Spot s can be bought once
// 2 * s - 64 ponds are unlocked.
class Fishing : public engine::Component {
  public:
    enum class FishLandType : int { freshwater = 0, saltwater = 1 };

    // Template fields.
    int slotID = 0;
    FishLandType fishLandType = FishLandType::freshwater;
    engine::Ref<engine::Text> isBuildingTimeText;
    PlotParts::Objects lockList, buildingList, idleList, runList;
    engine::Ref<engine::Button> buildButton, boxButton;
    engine::Ref<engine::Text> boxText;
    engine::Ref<engine::Image> boxImage;
    engine::Ref<engine::GameObject> pig_Fish;

    int workingRoleID = 0;
    bool landIsBuilding = false;

    static constexpr int kBoxSize = 5;
    static constexpr const char* kBoxEmpty = "UIImages/UI_1012_0";
    static constexpr const char* kBoxFull = "UIImages/UI_1012_1";

    void Init();
    // Catches up the periods finished while nobody looked (the game closed): one fish each until
    // the box is full; every finished period is consumed.
    void GetFish_Offline();
    // One finished period: a fish when the box has room.
    void Get(bool playAnimation);
    // Draws and stores one fish of the spot's water.
    void GetFish();
    void UpdateText();
    void PressBuild();
    void PressBox();
    int FishCount() const;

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
    void ShowPig();
    void Run(NoticeEnum id, engine::Args& args);
    void StartFishing(NoticeEnum id, engine::Args& args);
    void FinishFishing(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void UpdateBuilding(NoticeEnum id, engine::Args& args);
    void ListenToRun(bool on);
    bool Mine(const engine::Args& args) const;

    bool listeningRun_ = false;
    bool running_ = false;
};
