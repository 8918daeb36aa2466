/*
 * Turns the plot's slot and timer into what the warehouse shows. SetLandID must come first, as
 * UpdateWarehouse finds the timer by landID. UpdateWarehouse works out the piles and the countdown
 * from the time left on each call, so no progress is stored here.
 */
#include "lands/LumberingWarehouse.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "lands/CutPoints.h"
#include "lands/PlotParts.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"

using KoroGame::TimerModule;
using PlotParts::Show;

namespace {
// Timer item of a plot that is growing back, handled like no timer at all: there is nothing to
// count down or collect.
constexpr int kRestore = -1;
}

void LumberingWarehouse::SetLandID(int id) {
    landID = id;
    const bool open = KoroGame::SlotModule::Instance().HaveKey(landID);
    Show(complete, open);
    Show(empty, !open);
    UpdateWarehouse();
}

void LumberingWarehouse::UpdateWarehouse() {
    TimerModule& timers = TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    if (!timer || timer->itemID == kRestore) {
        Show(sliderTimeCanvas, false);
        Show(finishEffect, false);
        Show(wood, false);
        return;
    }
    const int left = timers.GetNextTime(landID);
    if (left != 0) Show(finishEffect, false);
    if (timer->itemID == 1) Show(sliderTimeCanvas, true);
    // A timer without a length counts as finished, which also avoids a division by zero. With 600
    // s needed and 150 s left x is 0.75, and of four piles the first three show, as 3/4 <= 0.75 <
    // 1.
    const float x = timer->timeNeed > 0 ? 1.0f - static_cast<float>(left) / timer->timeNeed : 1.0f;
    if (slider) slider->SetSlider(x);
    if (timeText)
        timeText->SetText(left <= 0 ? KoroGame::LanguageModule::Instance().GetLanguage("即将完成")
                                    : MyTool::TimeFormat(left));
    const int m = static_cast<int>(wood.size());
    for (int i = 0; i < m; ++i)
        Show(wood[i], x >= static_cast<float>(i + 1) / m);
    // The last pile needs x >= m/m = 1, so the button is not brought up here while time is left; m
    // > 0 guards back() against an empty list.
    if (m > 0 && PlotParts::Shown(wood.back()) && CutPoints::CollectDue(*timer)) {
        Show(finishEffect, true);
        Show(harvestButton, true);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(1)});
    }
}

void LumberingWarehouse::GetEffect() {
    PlotParts::PlaceEffect(PlotParts::kHarvestEffect, finishEffect);
}

void LumberingWarehouse::RegisterComponent() {
    using engine::Field;
    using C = LumberingWarehouse;
    engine::ComponentRegistry::Register<C>(
        "LumberingWarehouse",
        {Field<C>("empty", &C::empty), Field<C>("complete", &C::complete),
         Field<C>("finishEffect", &C::finishEffect), Field<C>("wood", &C::wood),
         Field<C>("harvestButton", &C::harvestButton), Field<C>("sliderTimeCanvas", &C::sliderTimeCanvas),
         Field<C>("timeText", &C::timeText), Field<C>("slider", &C::slider)});
}
