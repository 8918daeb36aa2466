/*
 * Passes the slot condition and the opening of the panel to shared helpers, ignoring the notice's
 * own arguments.
 */
#include "buildings/SeedTechnologyHouse.h"

#include "buildings/FactoryParts.h"

void SeedTechnologyHouse::WhetherCanBuild(NoticeEnum, engine::Args&) {
    BuildButtonWhenSlots(SlotType::coverFarm, 2);
}

void SeedTechnologyHouse::ShowUI() {
    FactoryParts::OpenPanel(FrameData::FrameEnum::UI_SeedTechnology, buildingID);
}
