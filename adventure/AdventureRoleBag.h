#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The adventure team window UI_AdventureRole, opened with [51]. The team is every owned pig
// whose work place is the adventure's (231), in the pig store's order; member i sits in cell i,
// the unlocked empty cells follow, and the cells from the team's size on are locked. Two views
// show the same cells, a small one and one with the fight numbers; exactly one is shown. The
// cells are rebuilt from the pig store on opening, on RESORTWORKINGROLE and on a view switch.
// While open it closes on CLOSEOTHERADVENTUREUI and CLOSEADVENTUREROLEBAG.
class AdventureRoleBag : public KoroGame::KoroFrame {
  public:
    enum class BoxType : std::int32_t { mini = 0, detail = 1 };

    // Template fields.
    engine::Ref<engine::GameObject> miniPanel, detailPanel, showDetailButton, showMiniButton;
    // The view shown; the template gives the one the window opens with.
    BoxType boxType = BoxType::mini;

    int workingPlaceID = 0;
    // The cells of each view: the children of its panel whose names contain "Role".
    std::vector<engine::Ref<engine::GameObject>> adventureRoleBoxes_Mini, adventureRoleBoxes_Detail;

    void Init(engine::Args& args) override;
    // Rebuilds the cells of the view shown.
    void InitBoxs();
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowView(BoxType view);
};
