#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/KoroFrame.h"

// The build list UI_BuildingList: one cell (BuildingBox, made from the template boxPath under
// boxParent) per home building that the home level allows and that is not built yet, in table
// order; while the houses hold at most one pig in all, only the first house is offered. The
// child named "ButtonClose" closes the window. The cell of the first building the list can ever
// offer (the first Home building of the table) switches on the guide anchor of its build button,
// which its template carries switched off, so the tutorial can point at it.
class BuildingListUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> boxParent;
    std::string boxPath = "ui/BuildingBox";

    std::vector<engine::Ref<engine::GameObject>> boxes;

    void Init(engine::Args& args) override;
    // The ids offered now, in table order.
    static std::vector<int> Offered();
    // The building whose cell carries the tutorial's anchor: the table's first Home building.
    static int GuidedBuilding();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
