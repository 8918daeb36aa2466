/*
 * Makes a special tradesman come and go through one timer kept under his id, whose itemID tells
 * the phase: 0 while he is away, 1 while he stays. Start resumes an existing timer or begins an
 * absence, and each RUN notice checks whether the phase has ended. The end of an absence rolls for
 * a visit; the end of a visit starts a new absence. CheckState repaints after each change.
 */
#include "buildings/SpecialTradesMan.h"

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

void SpecialTradesMan::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &SpecialTradesMan::Run));
    MapButtons::Bind(idleButton, [this] {
        KoroFrame::ShowFrame(FrameData::FrameEnum::UI_SpecialMarket, speacialTradesManID);
    });
}

void SpecialTradesMan::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &SpecialTradesMan::Run));
}

void SpecialTradesMan::Start() {
    if (speacialTradesManID == 0) engine::Log::Error("有尚未配置ID的SPTM");
    if (TimerModule::Instance().HaveKey(speacialTradesManID))
        CheckState();
    else
        AddTimer0();
}

void SpecialTradesMan::AddTimer0() {
    auto& timers = TimerModule::Instance();
    // The old phase is removed first, as the id stands for one phase at a time.
    timers.DeleteTimer(speacialTradesManID);
    auto row = SpecialTradesmanData::GetData(speacialTradesManID);
    timers.AddTimer(speacialTradesManID, 0, engine::Clock::Now(), row ? row->IntervalTime.Value() : 0, 1,
                    false);
    CheckState();
}

void SpecialTradesMan::AddTimer1() {
    auto& timers = TimerModule::Instance();
    timers.DeleteTimer(speacialTradesManID);
    auto row = SpecialTradesmanData::GetData(speacialTradesManID);
    timers.AddTimer(speacialTradesManID, 1, engine::Clock::Now(), row ? row->StayTime.Value() : 0, 1, false);
    // Called on arrival alone: when Start finds a stay already running, it only repaints and does
    // not add him again.
    SpecialMarketModule::Instance().AddTradesman(speacialTradesManID);
    CheckState();
}

void SpecialTradesMan::CheckState() {
    const Timer* t = TimerModule::Instance().GetTimerData(speacialTradesManID);
    auto row = SpecialTradesmanData::GetData(speacialTradesManID);
    // He shows during a stay, and only if KingModule holds the row's Condition. Without it the
    // stay still runs its full time, with nothing on view.
    visible_ = t && t->itemID != 0 && row && KingModule::Instance().HaveKey(row->Condition.Value());
    for (const auto& o : tradesManObjects)
        MapButtons::SetShown(o, visible_);
}

void SpecialTradesMan::Run(NoticeEnum, engine::Args&) {
    auto& timers = TimerModule::Instance();
    const Timer* t = timers.GetTimerData(speacialTradesManID);
    // Any value but 0 means the phase is still going on.
    if (!t || timers.GetNextTime(speacialTradesManID) != 0) return;
    if (t->itemID == 0) {
        auto row = SpecialTradesmanData::GetData(speacialTradesManID);
        // A failed roll starts another absence instead of rolling again on the next notice.
        if (row && MyTool::RandomSucess_100(row->Rate.Value()))
            AddTimer1();
        else
            AddTimer0();
    } else {
        AddTimer0();
    }
}

void SpecialTradesMan::RegisterComponent() {
    using engine::Field;
    using T = SpecialTradesMan;
    engine::ComponentRegistry::Register<T>(
        "SpecialTradesMan",
        {Field<T>("speacialTradesManID", &T::speacialTradesManID),
         Field<T>("tradesManObjects", &T::tradesManObjects), Field<T>("idleButton", &T::idleButton)});
}
