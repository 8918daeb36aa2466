/*
 * Runs a production box whose whole state lives in a timer stored under slotID; the component only
 * mirrors it. AddButton opens the bag, the choice comes back as a notice to Make, and StartWork
 * adds the timer and calls Init, which picks the idle or running look. While running, Run repaints
 * on each RUN notice. Get turns finished periods into items, and RemoveButton collects first and
 * then drops the timer. Init has to run after every start or removal of the timer, because it also
 * decides whether the box listens to RUN.
 */
#include "lands/TechMakeBox.h"

#include <algorithm>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/OtherTimerData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using PlotParts::Show;

template <TechKind K>
void TechMakeBox<K>::OnEnable() {
    PlotParts::Rebind(addButton, [this] { AddButton(); });
    PlotParts::Rebind(harvestButton, [this] { Get(); });
    PlotParts::Rebind(removeButton, [this] { RemoveButton(); });
    // Only the choice notice is tied to being enabled; RUN is registered by Init, and only when a
    // timer exists.
    NoticeTool::RegisterNotice(Traits::choice, NoticeCall(this, &TechMakeBox::Make));
}

template <TechKind K>
void TechMakeBox<K>::OnDisable() {
    NoticeTool::UnRegisterNotice(Traits::choice, NoticeCall(this, &TechMakeBox::Make));
    ListenRun(false);
}

template <TechKind K>
void TechMakeBox<K>::ListenRun(bool on) {
    // Unregistering first keeps a single registration, since Init may run several times while the
    // box is already listening, for instance when Get restarts a full box.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TechMakeBox::Run));
    if (on) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TechMakeBox::Run));
}

template <TechKind K>
int TechMakeBox<K>::Ready() const {
    // The timer may have counted more periods than the box can hold: 7 finished periods give 5
    // ready units, 3 give 3.
    return std::min(kCap, TimerModule::Instance().GetTimes(slotID));
}

template <TechKind K>
void TechMakeBox<K>::Init() {
    auto& slots = KoroGame::SlotModule::Instance();
    // The slot record is created on first use, so later calls find it and leave it alone.
    if (!slots.HaveKey(slotID)) slots.AddSlot(slotID, SlotSeri(slotID, 1, Traits::slot));
    const auto* timer = TimerModule::Instance().GetTimerData(slotID);
    // Without a timer the box is idle: it stops listening and its count returns to 0.
    if (!timer) {
        ListenRun(false);
        count = 0;
        Show(lockObjects, false);
        Show(runObjects, false);
        Show(idleObjects, true);
        return;
    }
    kindID = timer->itemID;
    if (pic) {
        auto picture = MyTool::GetItemPicture(kindID);
        pic->SetSprite(picture ? picture->path : std::string());
    }
    Show(idleObjects, false);
    Show(lockObjects, false);
    Show(runObjects, true);
    engine::Args none;
    // An immediate pass fills in the count and time at once instead of leaving the old texts until
    // the next tick.
    Run(NoticeEnum::RUN, none);
    ListenRun(true);
}

template <TechKind K>
void TechMakeBox<K>::Run(NoticeEnum, engine::Args&) {
    auto& timers = TimerModule::Instance();
    const auto* timer = timers.GetTimerData(slotID);
    if (!timer) return;
    count = Ready();
    if (harvestText) harvestText->SetText(engine::NumberText::Format("{0}/{1}", count, kCap));
    // A full box hides its countdown and returns early, so the slider stays where it was. The
    // count text above is already updated to 5/5.
    if (count >= kCap) {
        Show(timeText, false);
        return;
    }
    const int left = timers.GetNextTime(slotID);
    Show(timeText, true);
    if (timeText) timeText->SetText(MyTool::TimeFormat(left));
    // With timeNeed 200 and 50 seconds left the slider shows 0.75; a timeNeed of 0 would divide by
    // zero.
    if (slider && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed));
    if constexpr (Traits::logTick)
        engine::Log::Info("make box " + std::to_string(slotID) + ": " + std::to_string(left) + " s left");
}

template <TechKind K>
void TechMakeBox<K>::Make(NoticeEnum, engine::Args& args) {
    // All enabled boxes of this kind receive the same notice, so each one must pick out its own
    // slot id from argument 0; argument 1 is the chosen kind.
    if (engine::Arg<int>(args, 0) != slotID) return;
    PlotParts::Sound(kChosenSound);
    StartWork(engine::Arg<int>(args, 1));
}

template <TechKind K>
void TechMakeBox<K>::StartWork(int kind) {
    auto& timers = TimerModule::Instance();
    // A running timer is never replaced, so callers that want a restart must delete it first, as
    // Get does.
    if (timers.HaveKey(slotID)) {
        engine::Log::Info("make box " + std::to_string(slotID) + " is making already; the choice is ignored");
        return;
    }
    // A slot without a table row starts nothing and leaves the box as it is.
    auto row = OtherTimerData::GetData(slotID);
    if (!row) return;
    timers.AddTimer(slotID, kind, engine::Clock::Now(), row->Time, kPeriods, true);
    Init();
}

template <TechKind K>
void TechMakeBox<K>::AddButton() {
    if (TimerModule::Instance().HaveKey(slotID)) return;
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, Traits::bag, slotID);
}

template <TechKind K>
void TechMakeBox<K>::Get() {
    auto& timers = TimerModule::Instance();
    const int ready = Ready();
    count = ready;
    // With nothing ready the timer is left untouched, so the period under way keeps its progress.
    if (ready <= 0) return;
    if (ready >= kCap) {
        // The box was full and made nothing more: the next period starts from zero.
        timers.DeleteTimer(slotID);
        MyTool::AddOneItem(kindID, ready);
        // This works only because the timer was deleted above; otherwise StartWork would ignore
        // the call. kindID still holds the kind, as deleting the timer does not touch the field.
        StartWork(kindID);
    } else {
        // Below the cap every finished period is one ready unit: all of them are consumed.
        timers.DeleteTimes(slotID);
        MyTool::AddOneItem(kindID, ready);
    }
    count = 0;
    engine::Args none;
    Run(NoticeEnum::RUN, none);
}

template <TechKind K>
void TechMakeBox<K>::RemoveButton() {
    PlotParts::Sound(kRemoveSound);
    // Collecting comes first because the ready units are counted from the timer. A full box is
    // restarted by Get, so the deletion that follows also removes that fresh timer.
    Get();
    TimerModule::Instance().DeleteTimer(slotID);
    ListenRun(false);
    Init();
}

template <TechKind K>
bool TechMakeBox<K>::IsRunning() const {
    // The answer comes from the look of the first run object, not from the timer, so it is as
    // current as the last Init.
    return !runObjects.empty() && PlotParts::Shown(runObjects.front());
}

template <TechKind K>
void TechMakeBox<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using B = TechMakeBox<K>;
    engine::ComponentRegistry::Register<B>(
        name, {Field<B>("slotID", &B::slotID), Field<B>("lockObjects", &B::lockObjects),
               Field<B>("idleObjects", &B::idleObjects), Field<B>("runObjects", &B::runObjects),
               Field<B>("addButton", &B::addButton), Field<B>("removeButton", &B::removeButton),
               Field<B>("harvestButton", &B::harvestButton), Field<B>("pic", &B::pic),
               Field<B>("slider", &B::slider), Field<B>("timeText", &B::timeText),
               Field<B>("harvestText", &B::harvestText)});
}

// The member templates are defined in this source file, so both kinds must be instantiated here
// for other sources to link.
template class TechMakeBox<TechKind::seed>;
template class TechMakeBox<TechKind::fry>;
