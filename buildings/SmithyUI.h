#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// The smithy window UI_Smithy: one forge, keyed by the smithy's building id. A pig forges one
// piece from a weapon drawing, which is used up with the drawing's resources; the harvest draws
// the piece among the equipment of the drawing's level and kind and opens the result window.
// A start checks, in order: a drawing owned and a pig ("未选择"), the resources ("资源不足"),
// the pig's stamina ("精力不足"), then pays the whole cost or nothing. A forge that already runs
// does not start again.
class SmithyUI : public BuildingUI {
  public:
    int workingRoleID = 0;
    int weaponDrawingID = 0;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> scenes;
    engine::Ref<engine::Button> weaponDrawingButton, removeButton, roleButton, harvestButton, startButton,
        adButton;
    engine::Ref<engine::GameObject> resourcesPanel, addSign, proStartButton, rolePanel, time;
    std::vector<engine::Ref<engine::GameObject>> resources;
    engine::Ref<engine::Image> weaponDrawingPic;
    engine::Ref<engine::Text> weaponDrawingText, timeText, predictTimeText;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::GameObject>> idleObjects, runObjects, completeObjects;

    // The forging pig model of the shown scene picture (found by name).
    engine::Ref<engine::GameObject> animRole;

    static constexpr const char* kTimeLog = "锻造时间加成测试，原时间{0},gain{1},最终时间{2}";

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    void Upgrade() override;

    void InitSmithy();
    void SetWeaponDrawing(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void IsIdle();
    void IsRun();
    void IsCompeleted();
    void Run(NoticeEnum id, engine::Args& args);
    void UpdateScene();
    void UpdateWeaponDrawing();
    void CheckStartButton();
    void SetPredictTime(bool isActive);
    int GetFinalTime(int normalTime) const;
    void StartForge();
    bool HaveEnoughResources() const;
    void Harvest(NoticeEnum id, engine::Args& args);
    void Harvest();
    void GetCoffee();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown);
    void Listen(NoticeEnum id, bool on);
    void CloseNotice(NoticeEnum id, engine::Args& args) { Close(id, args); }
};
