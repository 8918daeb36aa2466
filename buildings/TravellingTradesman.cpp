/*
 * Moves a tradesman between being away and visiting, with the phase held only in the timer under
 * his id. Each RUN notice lets Run check whether that timer has ended; AddTimer0 and AddTimer1
 * then replace it and call CheckState, which shows or hides his figure. Because the phase is not
 * kept in the component, Start can pick up an existing timer where it stands.
 */
#include "buildings/TravellingTradesman.h"

#include "buildings/MapButtons.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/KingModule.h"
#include "state/MyTool.h"
#include "state/TimerModule.h"
#include "state/TravellingMarketModule.h"
#include "tables/TravellingTradesmanData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

void TravellingTradesman::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TravellingTradesman::Run));
    MapButtons::Bind(idleButton, [this] {
        KoroFrame::ShowFrame(FrameData::FrameEnum::UI_SpecialMarket, speacialTradesManID);
    });
}

void TravellingTradesman::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TravellingTradesman::Run));
}

void TravellingTradesman::Start() {
    if (speacialTradesManID == 0) engine::Log::Error("有尚未配置ID的SPTM");
    // Only a tradesman without a timer begins a new absence; restarting an existing one would
    // lengthen his wait each time the map is opened.
    if (TimerModule::Instance().HaveKey(speacialTradesManID))
        CheckState();
    else
        AddTimer0();
}

void TravellingTradesman::AddTimer0() {
    auto& timers = TimerModule::Instance();
    // The old timer goes first because both phases share one key. Without a table row the new
    // phase lasts 0 seconds.
    timers.DeleteTimer(speacialTradesManID);
    auto row = SpecialTradesmanData::GetData(speacialTradesManID);
    timers.AddTimer(speacialTradesManID, 0, engine::Clock::Now(), row ? row->IntervalTime.Value() : 0, 1,
                    false);
    CheckState();
}

void TravellingTradesman::AddTimer1() {
    auto& timers = TimerModule::Instance();
    timers.DeleteTimer(speacialTradesManID);
    auto row = SpecialTradesmanData::GetData(speacialTradesManID);
    timers.AddTimer(speacialTradesManID, 1, engine::Clock::Now(), row ? row->StayTime.Value() : 0, 1, false);
    // Goods are renewed here, once per visit, so reopening his window during a stay does not
    // restock him.
    SpecialMarketModule::Instance().AddTradesman(speacialTradesManID);
    CheckState();
}

void TravellingTradesman::CheckState() {
    const Timer* t = TimerModule::Instance().GetTimerData(speacialTradesManID);
    auto row = SpecialTradesmanData::GetData(speacialTradesManID);
    // The king condition affects only the display: the phases keep running for a player who has
    // not met him, with the figure hidden.
    visible_ = t && t->itemID != 0 && row && KingModule::Instance().HaveKey(row->Condition.Value());
    for (const auto& o : tradesManObjects)
        MapButtons::SetShown(o, visible_);
}

void TravellingTradesman::Run(NoticeEnum, engine::Args&) {
    auto& timers = TimerModule::Instance();
    const Timer* t = timers.GetTimerData(speacialTradesManID);
    // Nothing happens until the time left is exactly 0, so most ticks end here.
    if (!t || timers.GetNextTime(speacialTradesManID) != 0) return;
    if (t->itemID == 0) {
        auto row = SpecialTradesmanData::GetData(speacialTradesManID);
        // The draw is made once per finished interval: with Rate 30 he comes about 30 times in
        // 100, and a failed draw starts a full new absence.
        if (row && MyTool::RandomSucess_100(row->Rate.Value()))
            AddTimer1();
        else
            AddTimer0();
    } else {
        // A visit is always followed by an absence, so two stays never run back to back.
        AddTimer0();
    }
}

void TravellingTradesman::RegisterComponent() {
    using engine::Field;
    using T = TravellingTradesman;
    engine::ComponentRegistry::Register<T>(
        "TravellingTradesman",
        {Field<T>("speacialTradesManID", &T::speacialTradesManID),
         Field<T>("tradesManObjects", &T::tradesManObjects), Field<T>("idleButton", &T::idleButton)});
}
