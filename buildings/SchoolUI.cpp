/*
 * Fills the school window from the building's slot level, locking the whole row of rooms before
 * initialising those the level opens, so Init can run again after an upgrade.
 */
#include "buildings/SchoolUI.h"

#include "buildings/MapButtons.h"
#include "buildings/SchoolSlot.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

void SchoolUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::school);
    SetBuildingName();
    UpdateText();
    // Level 7 gives 7 / 3 = 2, so the inclusive loop below opens slots 0, 1 and 2 if the row has
    // them.
    const int open = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID) / 3;
    std::vector<SchoolSlot*> slots;
    // Empty entries stay as null so that each index still matches its place in the template's row.
    for (auto& o : schoolSlots)
        slots.push_back(o ? o->GetComponent<SchoolSlot>() : nullptr);
    for (SchoolSlot* slot : slots)
        if (slot) slot->Lock();
    for (int k = 0; k <= open && k < static_cast<int>(slots.size()); ++k)
        if (slots[k]) slots[k]->Init(buildingID);
}

void SchoolUI::OnEnable() {
    MapButtons::Bind(closeButton, [this] { Close(); });
}

void SchoolUI::Upgrade() {
    BuildingUI::Upgrade();
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void SchoolUI::RegisterComponent() {
    auto fields = Fields<SchoolUI>();
    fields.push_back(engine::Field<SchoolUI>("schoolSlots", &SchoolUI::schoolSlots));
    engine::ComponentRegistry::Register<SchoolUI>("SchoolUI", std::move(fields));
}
