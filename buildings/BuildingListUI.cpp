/*
 * Rebuilds the build list from the building table every time the window is initialised. Offered
 * picks the ids, Init creates one cell for each in table order, and the cell of the building named
 * by GuidedBuilding also gets its logic tags switched on.
 */
#include "buildings/BuildingListUI.h"

#include "buildings/BuildingBox.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Templates.h"
#include "state/BuildingModule.h"
#include "state/HouseModule.h"
#include "state/LogicTag.h"
#include "state/MyTool.h"
#include "tables/BuildingData.h"

std::vector<int> BuildingListUI::Offered() {
    std::vector<int> offered;
    const int home = MyTool::GetHomeLevel();
    const bool oneHouseOnly = KoroGame::HouseModule::Instance().GetAllHouseCount() <= 1;
    bool houseListed = false;
    for (int key : BuildingData::GetKeys()) {
        auto row = BuildingData::GetData(key);
        if (!row || row->BuildingLevel > home || row->BuildType != BuildingData::BuildEnum::Home) continue;
        // Buildings already owned are dropped before the house rule, so an owned house does not
        // use up the single house place.
        if (KoroGame::BuildingModule::Instance().HaveKey(key)) continue;
        if (row->BuildingType == BuildingData::BuildingEnum::house) {
            // With at most one house counted, only the first remaining house in key order is
            // listed; from two on, all remaining houses within the home level are.
            if (oneHouseOnly && houseListed) continue;
            houseListed = true;
        }
        offered.push_back(key);
    }
    return offered;
}

// Takes the first home building of the table without looking at level or ownership. If it is not
// offered, no cell matches and no tag is enabled; 0 means the table has no home building.
int BuildingListUI::GuidedBuilding() {
    for (int key : BuildingData::GetKeys()) {
        auto row = BuildingData::GetData(key);
        if (row && row->BuildType == BuildingData::BuildEnum::Home) return key;
    }
    return 0;
}

void BuildingListUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    const int guided = GuidedBuilding();
    // Cells of the previous opening are destroyed first, or they would stand beside the new ones.
    for (auto& box : boxes)
        if (box) engine::GameObject::Destroy(box.Get());
    boxes.clear();
    engine::GameObject* parent = boxParent ? boxParent.Get() : &gameObject();
    for (int id : Offered()) {
        engine::Ref<engine::GameObject> box = engine::Templates::Instantiate(boxPath, parent);
        // Every cell comes from the same boxPath, so the first failure ends the loop.
        if (!box) return;
        box->SetName("BuildingBox" + std::to_string(id));
        auto* cell = box->GetComponent<BuildingBox>();
        if (cell) cell->Set(id);
        if (cell && cell->buildButton && id == guided)
            for (auto* tag : cell->buildButton->GetComponents<KoroFramework::LogicTag>())
                tag->SetEnabled(true);
        boxes.push_back(box);
    }
}

void BuildingListUI::OnEnable() {
    // The close button is found by its object name, not through a template field, so renaming it
    // in the template would leave it unbound.
    if (engine::GameObject* close = gameObject().FindChild("ButtonClose"))
        MapButtons::Bind(engine::Ref<engine::GameObject>(close), [this] { HideFrame(frameEnum); });
}

void BuildingListUI::RegisterComponent() {
    using engine::Field;
    using T = BuildingListUI;
    engine::ComponentRegistry::Register<T>(
        "BuildingListUI", {Field<T>("boxParent", &T::boxParent), Field<T>("boxPath", &T::boxPath)});
}
