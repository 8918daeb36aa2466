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

// The two bridges of the fish map. Each is built by itself (bridge 2 may come first): paid in
// coins, built in 1800 or 3600 s, opened as a fishBridge slot; the fish controller then learns the
// highest open bridge (UPDATEUNLOCKPART_FISH). A bridge's build button shows at 4 x k ponds.
class Bridge_Fish : public engine::Component, public ExpansionCallbacks<Bridge_Fish, 2> {
  public:
    // Template fields.
    int slotID1 = 0, slotID2 = 0;
    std::vector<engine::Ref<engine::GameObject>> empty, build, complete, buildButton;
    std::vector<engine::Ref<engine::Text>> buildingTimeText;
    std::vector<engine::Ref<engine::Button>> adButton;
    std::vector<std::string> navParts;

    bool bridge1IsBuilding = false, bridge2IsBuilding = false;

    static constexpr int kSeconds[2] = {1800, 3600};

    void Init();
    void BuildBridge1() { Build(1); }
    void BuildBridge2() { Build(2); }
    void UnlockBridge1() { Unlock(1); }
    void UnlockBridge2() { Unlock(2); }
    int GetBuildCost(int k) const;
    int SlotOf(int k) const { return k == 1 ? slotID1 : k == 2 ? slotID2 : 0; }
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
    void Look(int k, int which);
    bool& Building(int k) { return k == 1 ? bridge1IsBuilding : bridge2IsBuilding; }
};
