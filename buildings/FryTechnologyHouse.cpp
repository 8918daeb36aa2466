/*
 * Supplies the build condition of the fry technology house and opens its panel.
 */
#include "buildings/FryTechnologyHouse.h"

#include "buildings/FactoryParts.h"

void FryTechnologyHouse::WhetherCanBuild(NoticeEnum, engine::Args&) {
    BuildButtonWhenSlots(SlotType::fishBridge, 2);
}

void FryTechnologyHouse::ShowUI() {
    FactoryParts::OpenPanel(FrameData::FrameEnum::UI_FryTechnology, buildingID);
}
