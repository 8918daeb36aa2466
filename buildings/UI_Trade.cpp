/*
 * Opens the trade centre window and decides from the building's level which of its trade slots are
 * usable, running the same setup again after an upgrade.
 */
#include "buildings/UI_Trade.h"

#include "buildings/MapButtons.h"
#include "buildings/TradeSlot.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

void UI_Trade::Init(engine::Args& args) {
    KoroFrame::Init(args);
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::tradeScene);
    SetBuildingName();
    auto& slots = KoroGame::SlotModule::Instance();
    // The record must exist before its level is read below.
    if (!slots.HaveKey(buildingID)) slots.AddSlot(buildingID, SlotSeri(buildingID, 1, SlotType::building));
    // Index 0 is open from the start and each third level opens one more: level 2 gives 0, level 3
    // gives 1 (two slots), level 6 gives 2 (three slots).
    const int open = slots.GetSlotLevel(buildingID) / 3;
    for (int k = 0; k < static_cast<int>(tradeSlots.size()); ++k) {
        auto* slot = tradeSlots[k] ? tradeSlots[k]->GetComponent<TradeSlot>() : nullptr;
        if (!slot) continue;
        if (k > open)
            slot->InitUI();
        else
            slot->Init();
    }
    UpdateText();
}

void UI_Trade::OnEnable() {
    MapButtons::Bind(closeButton, [this] { Close(); });
}

void UI_Trade::Upgrade() {
    // The level rises first; Init then recounts the open slots, with the arguments rebuilt in the
    // order [window, building id].
    BuildingUI::Upgrade();
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void UI_Trade::RegisterComponent() {
    auto fields = Fields<UI_Trade>();
    fields.push_back(engine::Field<UI_Trade>("tradeSlots", &UI_Trade::tradeSlots));
    engine::ComponentRegistry::Register<UI_Trade>("UI_Trade", std::move(fields));
}
