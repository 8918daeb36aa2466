#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "buildings/TechnologyBox.h"

// The panel of a technology building: the name, level and level-up box of BuildingUI, one tab per
// research level up to the building's level, the boxes of the selected level (researchable, then
// locked, then done), the card of the building's pig (its remove button hidden while a research
// runs) and a red dot on the tab of a research that has run out. Init [window, level] rebuilds
// the panel on that tab (tab 1 without a level); it runs again on the refresh notice.
template <TechnologyKind K>
class TechnologyUIOf : public BuildingUI {
  public:
    using Traits = TechnologyTraits<K>;
    static constexpr int kTabSound = 8;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> technologyBoxs;
    std::vector<engine::Ref<engine::GameObject>> levelButton, seletedLvButton, redDots;
    engine::Ref<engine::GameObject> rolePanel;

    int technologyLevel = 1;
    int workingRoleID = 0;

    void Init(engine::Args& args) override;
    void Upgrade() override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void UpdateTechnology(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void Tab(int index);

    static void RegisterComponent(const char* name);

  protected:
    void CloseNotice(NoticeEnum, engine::Args&) { Close(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild(int tabLevel);
};

extern template class TechnologyUIOf<TechnologyKind::life>;
extern template class TechnologyUIOf<TechnologyKind::war>;

// The panel UI_Technology [level].
using TechnologyUI = TechnologyUIOf<TechnologyKind::life>;
// The panel UI_WarTechnology [level].
using WarTechnologyUI = TechnologyUIOf<TechnologyKind::war>;
