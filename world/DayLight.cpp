/*
 * Shows the light object that matches the day clock's phase. Enabling subscribes to RUN and
 * disabling unsubscribes, so a hidden map does no work on the tick.
 */
#include "world/DayLight.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/DayModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void DayLight::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &DayLight::Run));
    // Without this the light of an earlier phase could stay visible until the next tick.
    Apply();
}

void DayLight::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &DayLight::Run));
}

void DayLight::Run(NoticeEnum, engine::Args&) {
    Apply();
}

void DayLight::Apply() {
    const DayEnum phase = KoroGame::DayModule::Instance().GetDayType();
    const std::pair<DayEnum, engine::GameObject*> looks[] = {
        {DayEnum::EarlyMorning, earlyMorning.Get()},
        {DayEnum::DayTime, dayTime.Get()},
        {DayEnum::Dusk, dusk.Get()},
        {DayEnum::Night, night.Get()},
    };
    // At Dusk the comparison is true for the dusk row alone, so one pass both shows the right
    // object and hides the rest.
    for (const auto& [when, look] : looks)
        if (look) look->SetActive(when == phase);
}

void DayLight::RegisterComponent() {
    using C = DayLight;
    engine::ComponentRegistry::Register<C>(
        "DayLight",
        {engine::Field<C>("earlyMorning", &C::earlyMorning), engine::Field<C>("dayTime", &C::dayTime),
         engine::Field<C>("dusk", &C::dusk), engine::Field<C>("night", &C::night)});
}
