/*
 * Ties the fertilizer factory to its build condition, its panel and its making effect, which is
 * recomputed from the box timers on every CHECKFERTILIZERMAKINGEFFECT.
 */
#include "buildings/FertilizerFactory.h"

#include "buildings/FactoryParts.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/SlotType.h"
#include "tables/FrameData.h"

void FertilizerFactory::WhetherCanBuild(NoticeEnum, engine::Args&) {
    BuildButtonWhenSlots(SlotType::coverFarm, 1);
}

void FertilizerFactory::ShowUI() {
    FactoryParts::OpenPanel(FrameData::FrameEnum::UI_FertilizerFactory, buildingID);
}

void FertilizerFactory::CheckFertilizerMakingEffect(NoticeEnum, engine::Args&) {
    PlotParts::Show(makingEffect, FactoryParts::AnyRunning(kBoxes));
}

void FertilizerFactory::Activate(bool on) {
    OtherBuilding::Activate(on);
    PlotParts::Listen<FertilizerFactory>(
        this, on,
        {{NoticeEnum::CHECKFERTILIZERMAKINGEFFECT, &FertilizerFactory::CheckFertilizerMakingEffect}});
    // Sent after Listen, so this building hears it too and sets its effect to match timers that
    // changed while it was not listening.
    if (on) KoroFramework::NoticeTool::Broadcast(NoticeEnum::CHECKFERTILIZERMAKINGEFFECT);
}
