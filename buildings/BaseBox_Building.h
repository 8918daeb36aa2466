#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "state/ItemSeri.h"

// One building plot of the home map (23001 + its child index under the home controller's plot
// parent). It is empty or holds one home building, as BaseBoxBuildingModule records; a building
// is under construction while SlotModule has no slot for it and TimerModule has a timer under
// its id, and built once the slot exists. The plot keeps no state of its own and re-derives its
// look from those modules whenever it is shown.
//
// Build mode (TOBUILDBUILDING [building id] .. EXITBUILDBUILDING): an empty plot shows its build
// button; the tap asks "解锁建筑" with the cost and the name, and the confirmation builds: the
// plot entry, the payment, the construction timer of BuildTimeNeed seconds and the building
// record, then sound 25. Every attempt, paid or not, ends build mode. Each RUN tick of a
// construction refreshes the countdown and the slider, shows the speed-up button while more
// than 30 s are left, and on 0 unlocks the building at level 1 (a first house brings up to two
// pigs), plays 17 on the home map, shows the model, CHECKSIDEBARBUTTON and rescans the graph.
//
// Move mode (TOMOVEBUILDING .. EXITMOVEBUILDING): built plots show the pick marker; the picked
// building (SETMOVEBUILDINGID) can be dropped on any other plot not under construction, which
// swaps the two buildings or moves it to an empty plot, then EXITMOVEBUILDING, CLEARHOMEROLES
// and a rescan.
//
// A build cut short between its saves (the plot entry written, no slot and no timer) is
// restarted when the plot is shown again: its construction timer starts anew.
class BaseBox_Building : public engine::Component {
  public:
    int baseBoxID = 0;
    int buildingID = 0;
    int buildingLevel = 0;
    int toBuildBuildingID = 0;
    int moveBuildingID = 0;
    engine::Ref<engine::GameObject> building;

    // Template fields.
    engine::Ref<engine::GameObject> buildPart, buildButton;
    engine::Ref<engine::GameObject> movePart, movePartUp, movePartDown, moveButton;
    engine::Ref<engine::GameObject> buildingParent;
    engine::Ref<engine::GameObject> buildingSite;
    engine::Ref<engine::Text> buildingTimeText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> buildingCompletedEffect;

    static constexpr int kFirstPlotID = 23001;
    static constexpr int kHighLevelPlots = 20;
    static constexpr int kBuildSound = 25;
    static constexpr int kCompleteSound = 17;
    static constexpr int kAdSound = 3;

    // Called once by the home controller: the id, the high-level account's building, Init.
    void SetBaseBoxID(int id);
    // Shows the plot from the modules.
    void Init();
    bool UnderConstruction() const;
    // The plot's build button action: the confirmation of the build.
    void BuildMessage();
    // The confirmed build of the chosen building.
    void Build();
    // The move button: a pick before anything is picked, a drop after.
    void MoveButton();
    // The speed-up button.
    void SpeedUp();

    // The cost of building or upgrading b from its slot level now.
    static std::vector<ItemSeri> Cost(int buildingID);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void OnNotice(NoticeEnum id, engine::Args& args);
    void Run();
    void Unlock();
    void HideMoveControls();
    void ShowConstruction(int secondsLeft, int timeNeed);
    bool Pinching() const;
};
