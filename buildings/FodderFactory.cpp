/*
 * Ties the fodder factory to its build condition, its panel and its making effect, which is
 * recomputed from the box timers on every CHECKFODDERMAKINGEFFECT.
 */
#include "buildings/FodderFactory.h"

#include "buildings/FactoryParts.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/SlotType.h"
#include "tables/FrameData.h"

void FodderFactory::WhetherCanBuild(NoticeEnum, engine::Args&) {
    BuildButtonWhenSlots(SlotType::fishBridge, 1);
}

void FodderFactory::ShowUI() {
    FactoryParts::OpenPanel(FrameData::FrameEnum::UI_FodderFactory, buildingID);
}

void FodderFactory::CheckFodderMakingEffect(NoticeEnum, engine::Args&) {
    PlotParts::Show(makingEffect, FactoryParts::AnyRunning(kBoxes));
}

// The broadcast must follow Listen, or this building would miss it and keep an outdated effect.
void FodderFactory::Activate(bool on) {
    OtherBuilding::Activate(on);
    PlotParts::Listen<FodderFactory>(
        this, on, {{NoticeEnum::CHECKFODDERMAKINGEFFECT, &FodderFactory::CheckFodderMakingEffect}});
    if (on) KoroFramework::NoticeTool::Broadcast(NoticeEnum::CHECKFODDERMAKINGEFFECT);
}
