#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/ExpansionCallbacks.h"

// The three expansions of the farm map, built strictly in order: each is paid in coins (its
// SlotData price), built on a timer of 1800, 3600 or 7200 s, and then opened as a coverFarm
// slot, which tells the farm controller how many parts are open (UPDATEUNLOCKPART_FARM), the
// timed-build buildings which slot opened (UPDATEBUILDBUTTON) and the path-finding graph to take
// the new ground in. Entries k - 1 of the arrays belong to expansion k.
class CoverFarm : public engine::Component, public ExpansionCallbacks<CoverFarm, 3> {
  public:
    // Template fields.
    int slotID1 = 0, slotID2 = 0, slotID3 = 0;
    std::vector<engine::Ref<engine::GameObject>> cover, button, build, hammer, buildButton;
    std::vector<engine::Ref<engine::Text>> buildingTimeText;
    std::vector<engine::Ref<engine::Button>> adButton;
    // The walkable part (NavPart) that each expansion opens.
    std::vector<std::string> navParts;

    bool bridge1IsBuilding = false, bridge2IsBuilding = false, bridge3IsBuilding = false;

    static constexpr int kSeconds[3] = {1800, 3600, 7200};

    // Announces the open parts and sets every look.
    void Init();
    void BuildBridge1() { Build(1); }
    void BuildBridge2() { Build(2); }
    void BuildBridge3() { Build(3); }
    void UnlockBridge1() { Unlock(1); }
    void UnlockBridge2() { Unlock(2); }
    void UnlockBridge3() { Unlock(3); }
    int GetBuildCost(int k) const;
    int SlotOf(int k) const;
    void PressBuild(int k);
    void PressSpeedUp(int k);
    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Build(int k);
    void Unlock(int k);
    void Run(NoticeEnum id, engine::Args& args);
    void UpdateHammer(NoticeEnum id, engine::Args& args);
    bool& Building(int k);
};
