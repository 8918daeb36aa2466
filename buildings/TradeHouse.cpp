/*
 * Adds the building's slot record at level 1 if missing, before the base Init, and opens the trade
 * window.
 */
#include "buildings/TradeHouse.h"

#include "framework/OpenWindow.h"
#include "state/SlotModule.h"

void TradeHouse::Init() {
    auto& slots = KoroGame::SlotModule::Instance();
    if (!slots.HaveKey(buildingID)) slots.AddSlot(buildingID, SlotSeri(buildingID, 1, SlotType::building));
    OtherBuilding::Init();
}

void TradeHouse::ShowUI() {
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Trade);
}
