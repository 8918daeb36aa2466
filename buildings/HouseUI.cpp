/*
 * Lists the residents of one house against the places its slot level gives. Init stores the
 * building id by which UpdateUI looks up both. The notice and Upgrade then redraw the same house
 * from the state modules, as no copy of the residents is kept here.
 */
#include "buildings/HouseUI.h"

#include "buildings/HouseResident.h"
#include "buildings/MapButtons.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/HouseModule.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void HouseUI::Init(engine::Args& args) {
    buildingID = engine::Arg<int>(args, 1);
    SetBuildingName();
    UpdateText();
    engine::Args none;
    UpdateUI(NoticeEnum::DELETEROLEBOX, none);
}

void HouseUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::DELETEROLEBOX, NoticeCall(this, &HouseUI::UpdateUI));
    MapButtons::Bind(closeButton, [this] { Close(); });
}

void HouseUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::DELETEROLEBOX, NoticeCall(this, &HouseUI::UpdateUI));
}

void HouseUI::UpdateUI(NoticeEnum, engine::Args&) {
    const std::vector<int>* residents = KoroGame::HouseModule::Instance().FindHouseRole(buildingID);
    const int places = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID) + 1;
    std::vector<HouseResident*> beds;
    // An unset line still takes an entry, as null, so bed k stays residentButtons[k].
    for (auto& line : residentButtons)
        beds.push_back(line ? line->GetComponent<HouseResident>() : nullptr);
    for (HouseResident* bed : beds)
        if (bed) bed->SetEmpty();
    for (int k = 0; k < places && k < static_cast<int>(beds.size()); ++k)
        if (beds[k]) beds[k]->SetSlot();
    const int count = residents ? static_cast<int>(residents->size()) : 0;
    if (pigCountText) pigCountText->SetText(engine::NumberText::Format("{0}/{1}", count, places));
    for (int k = 0; k < count && k < static_cast<int>(beds.size()); ++k)
        if (beds[k]) beds[k]->SetRole((*residents)[k]);
}

void HouseUI::Upgrade() {
    BuildingUI::Upgrade();
    // Init reads the building id at index 1, so the frame id has to fill index 0.
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void HouseUI::RegisterComponent() {
    using engine::Field;
    auto fields = Fields<HouseUI>();
    fields.push_back(Field<HouseUI>("residentButtons", &HouseUI::residentButtons));
    fields.push_back(Field<HouseUI>("pigCountText", &HouseUI::pigCountText));
    engine::ComponentRegistry::Register<HouseUI>("HouseUI", std::move(fields));
}
