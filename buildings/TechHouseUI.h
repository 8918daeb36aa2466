#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "buildings/TechResearchButton.h"

// The panel of a seed or fry house: the name, level and level-up box of BuildingUI, the research
// button and make boxes 0 to level / 2 (one at level 1, two at 2 and 3, three at 4 and 5). An
// upgrade in the open panel shows the new box at once. The fry panel also closes on
// CLOSEFRYTECHHUI and lays itself out again on RESORTFRYTECH.
template <TechKind K>
class TechHouseUI : public BuildingUI {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> researchButton;
    std::vector<engine::Ref<engine::GameObject>> makeBoxes;

    void Init(engine::Args& args) override;
    void Upgrade() override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void Update();
    // The kinds' own names of the refresh.
    void UpdateSeed() requires(K == TechKind::seed) { Update(); }
    void UpdateFry() requires(K == TechKind::fry) { Update(); }
    void Resort(NoticeEnum id, engine::Args& args);

    static void RegisterComponent(const char* name);

  protected:
    void CloseNotice(NoticeEnum, engine::Args&) { Close(); }
    void OnEnable() override;
    void OnDisable() override;
};

extern template class TechHouseUI<TechKind::seed>;
extern template class TechHouseUI<TechKind::fry>;
