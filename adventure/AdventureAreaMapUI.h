#pragma once
#include <vector>

#include "adventure/AdventureFrame.h"
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "state/AdReason.h"
#include "world/AdventureType.h"

// The area map UI_AdventureAreaMap [kind, optional isBack, optional id], with three tabs: the
// main adventure (areas 1 to 7 under their covers), the resource islands (id: the island) and the
// branch adventures (id: the branch type). Each tab's start button opens its level window with
// the adventure team's panel. Opened on the main tab without isBack, it jumps straight into the
// window of a running exploration or of a level half done.
//
// While open it sets itself up again on UPDATEADVENTUREAREAMAP (the level windows' way back),
// closes on CLOSEADVENTUREAREAMAP and refreshes the attempt texts on every RUN tick. It changes
// no progress of its own: only the island attempts (the ad) and the "ENTERRESOURCES" flag.
class AdventureAreaMapUI : public AdventureFrame {
  public:
    AdventureAreaMapUI() : AdventureFrame({NoticeEnum::CLOSEADVENTUREAREAMAP}) {}

    static constexpr int kLastArea = 7;
    // The resources tab opens from this area on.
    static constexpr int kResourcesArea = 2;
    // The level at which the resources tab shows its red dot until the player has opened it.
    static constexpr int kResourcesHintLevel = 9;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> lands;  // 0 main, 1 resources, 2 branch
    std::vector<engine::Ref<engine::GameObject>> islandCover, areaLevelButton;
    std::vector<engine::Ref<engine::Button>> resourcesLevelButton;
    engine::Ref<engine::GameObject> branchParent;
    std::vector<engine::Ref<engine::Button>> activeButtons, negativeButtons, lockButtons;
    engine::Ref<engine::Button> mainStartButton, resourcesStartButton, branchStartButton, monsterButton;
    engine::Ref<engine::GameObject> resourcesSelectedSign, branchSelectedSign;
    engine::Ref<engine::Text> resourcesAdvemtureTimeText, resourcesAdventureTimesRecoverText;
    engine::Ref<engine::Button> addRTimesButton;
    engine::Ref<engine::GameObject> resourceRedDot, branchRedDot;

    // Run-time state.
    AdventureType type = AdventureType::main;
    bool isBack = false;
    bool jumpToBranch = false;
    int branchTypeID = 1;
    int resourcesAdventureID = 1;
    int areaNow = 0;
    std::vector<engine::Ref<engine::Button>> branchTypeButton;
    std::vector<engine::Ref<engine::GameObject>> branchSign;

    void Init(engine::Args& args) override;
    // The set-up with the window's argument list [46, kind, isBack, id]; isBack is taken only
    // when given, the id only with all four.
    void SetUp(const engine::Args& args);

    void UpdateAdventureAreaMap(NoticeEnum id, engine::Args& args);
    void Run(NoticeEnum id, engine::Args& args);

    // The buttons' actions.
    void MainStart();
    void ResourcesStart();
    void BranchStart();
    void MainTab();
    void ResourcesTab();
    void BranchTab();
    void AddRTimes();
    void SelectIsland(int index);
    void SelectBranchType(int index);
    // The ad dialog's answer: one attempt more whatever the result, then the resources tab again.
    void OnAd(AdReason reason, bool success);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetTabButtons();
    void HideLands();
    void ShowMainTab();
    void ShowResourcesTab();
    void ShowBranchTab();
    void ShowTab(AdventureType kind);
    // The main tab opened without isBack: into the running exploration or a level half done.
    void JumpIntoMain();
    void FindBranchTypeButtons();
    void BindButtons();
};
