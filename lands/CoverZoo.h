#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/ExpansionCallbacks.h"

// The two expansions of the zoo map, built in order like the farm's: paid in coins, built in
// 1800 or 3600 s, opened as a coverZoo slot; the zoo controller hears the number of open parts
// (UPDATESCROLLRANDOMSIZE_ZOO). The build sign of expansion k shows at 2 x k zoo plots. Opening
// places no effect, sends no UPDATEBUILDBUTTON and rescans nothing.
class CoverZoo : public engine::Component, public ExpansionCallbacks<CoverZoo, 2> {
  public:
    // Template fields.
    int slotID1 = 0, slotID2 = 0;
    std::vector<engine::Ref<engine::GameObject>> cover, button, build, hammer, buildButton;
    std::vector<engine::Ref<engine::Text>> buildingTimeText;
    std::vector<engine::Ref<engine::Button>> adButton;

    bool coverIsBuilding = false, cover2IsBuilding = false;

    static constexpr int kSeconds[2] = {1800, 3600};

    void Init();
    void BuildZoo1() { Build(1); }
    void BuildZoo2() { Build(2); }
    void UnlockZoo1() { Unlock(1); }
    void UnlockZoo2() { Unlock(2); }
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
    bool& Building(int k) { return k == 1 ? coverIsBuilding : cover2IsBuilding; }
};
