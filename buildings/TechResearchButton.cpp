/*
 * Runs the research button of a seed or fry house, with the timer stored under buildingID as the
 * source of its state. AddButton opens the bag, the start notice reaches TechMake, which adds the
 * timer, and InitButton picks the look from it. While the timer runs, the RUN notice calls Run
 * until no time is left and ShowComplete takes over; Harvest then records the kind, deletes the
 * timer and returns the button to idle. buildingID must be set before any of this, since each
 * timer call uses it.
 */
#include "buildings/TechResearchButton.h"

#include <string>
#include <vector>

#include "buildings/FactoryParts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/ExpansionParts.h"
#include "lands/PlotParts.h"
#include "state/FryTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/SeedTechnologyModule.h"
#include "state/TimerModule.h"
#include "tables/ItemsData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using PlotParts::Show;

bool ResearchTraits<TechKind::seed>::Researched(int id) {
    return KoroGame::SeedTechnologyModule::Instance().HaveKey(id);
}
void ResearchTraits<TechKind::seed>::Record(int id) {
    KoroGame::SeedTechnologyModule::Instance().AddSeed(id);
}
bool ResearchTraits<TechKind::fry>::Researched(int id) {
    return KoroGame::FryTechnologyModule::Instance().HaveKey(id);
}
void ResearchTraits<TechKind::fry>::Record(int id) {
    KoroGame::FryTechnologyModule::Instance().AddFry(id);
}

template <TechKind K>
void TechResearchButton<K>::OnEnable() {
    PlotParts::Rebind(addButton, [this] { AddButton(); });
    PlotParts::Rebind(harvestButton, [this] { Harvest(); });
    PlotParts::Rebind(adButton, [this] { SpeedUp(); });
    // RUN is not registered here: InitButton does that when it finds a timer, so it has to be
    // called again after the button was disabled.
    NoticeTool::RegisterNotice(Traits::start, NoticeCall(this, &TechResearchButton::TechMake));
}

template <TechKind K>
void TechResearchButton<K>::OnDisable() {
    NoticeTool::UnRegisterNotice(Traits::start, NoticeCall(this, &TechResearchButton::TechMake));
    ListenRun(false);
}

// Removes before adding, so repeated InitButton calls do not stack up RUN registrations.
template <TechKind K>
void TechResearchButton<K>::ListenRun(bool on) {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TechResearchButton::Run));
    if (on) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TechResearchButton::Run));
}

template <TechKind K>
void TechResearchButton<K>::InitButton() {
    const auto* timer = TimerModule::Instance().GetTimerData(buildingID);
    if (!timer) {
        ListenRun(false);
        Show(runObjects, false);
        Show(completeObjects, false);
        Show(idleObjects, true);
        return;
    }
    Show(idleObjects, false);
    Show(completeObjects, false);
    Show(runObjects, true);
    // Taken from the timer, so a panel opened in mid-research, or after the time ran out, knows
    // the kind Harvest will record.
    kindID = timer->itemID;
    if (kindPic) {
        auto picture = MyTool::GetItemPicture(kindID);
        kindPic->SetSprite(picture ? picture->path : std::string());
    }
    // Listening starts before the first Run: if the time is already up, Run calls ShowComplete,
    // which stops listening again. The other way round, the finished button would keep its RUN
    // registration.
    ListenRun(true);
    engine::Args none;
    Run(NoticeEnum::RUN, none);
}

template <TechKind K>
void TechResearchButton<K>::ShowComplete() {
    Show(idleObjects, false);
    Show(runObjects, false);
    Show(completeObjects, true);
    ListenRun(false);
}

template <TechKind K>
void TechResearchButton<K>::Run(NoticeEnum, engine::Args&) {
    const int left = FactoryParts::Countdown(buildingID, timeText, slider);
    // -1 leaves the look alone; it is tested first because the next test would take it for a
    // finished countdown.
    if (left == -1) return;
    if (left <= 0) ShowComplete();
}

template <TechKind K>
void TechResearchButton<K>::TechMake(NoticeEnum, engine::Args& args) {
    const int kind = engine::Arg<int>(args, 0);
    auto& timers = TimerModule::Instance();
    auto row = ItemsData::GetData(kind);
    // A running research or a kind without an ItemsData row refuses the start; kindID and the
    // timer stay as they were.
    if (timers.HaveKey(buildingID) || !row) {
        // The bag took the units before it asked: they go back, as nothing was started.
        engine::Log::Info("research of " + std::to_string(kind) + " at " + std::to_string(buildingID) +
                          " not started; its " + std::to_string(kResearchCost) + " units are handed back");
        KoroGame::ItemsModule::Instance().AddItems(kind, kResearchCost);
        return;
    }
    kindID = kind;
    // The research takes twice the row's time: a TimeNeed of 300 gives a timer of 600 seconds.
    timers.AddTimer(buildingID, kindID, engine::Clock::Now(), row->TimeNeed * 2, 1, false);
    InitButton();
}

template <TechKind K>
void TechResearchButton<K>::AddButton() {
    if (TimerModule::Instance().HaveKey(buildingID)) return;
    if constexpr (Traits::bagSound) PlotParts::Sound(kButtonSound);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, Traits::bag, buildingID);
}

template <TechKind K>
void TechResearchButton<K>::Harvest() {
    auto& timers = TimerModule::Instance();
    // Refuses when there is no timer or seconds remain, so a second press after the timer is
    // deleted records nothing.
    if (!timers.HaveKey(buildingID) || timers.GetNextTime(buildingID) > 0) return;
    Traits::Record(kindID);
    auto& language = KoroGame::LanguageModule::Instance();
    auto row = ItemsData::GetData(kindID);
    // The announcement names the item in CorItemID next to the researched kind; with no row that
    // name is empty.
    const std::string related = row ? MyTool::GetItemName(row->CorItemID) : std::string();
    std::vector<GeneralSeri> pages{GeneralSeri(
        Traits::announcement, engine::NumberText::Format(language.GetLanguage(Traits::subtitleKey), related),
        engine::NumberText::Format(language.GetLanguage(Traits::messageKey), related,
                                   MyTool::GetItemName(kindID)))};
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_General, pages);
    timers.DeleteTimer(buildingID);
    // The idle look returns only when the timer is gone; kindID is cleared with it.
    if (!timers.HaveKey(buildingID)) {
        kindID = 0;
        InitButton();
    }
}

template <TechKind K>
void TechResearchButton<K>::SpeedUp() {
    ExpansionParts::SpeedUp(buildingID, Traits::speedUp);
}

template <TechKind K>
bool TechResearchButton<K>::IsIdle() const {
    // The first object stands for the whole list, and an empty list counts as not shown.
    return !idleObjects.empty() && PlotParts::Shown(idleObjects.front());
}
template <TechKind K>
bool TechResearchButton<K>::IsRunning() const {
    return !runObjects.empty() && PlotParts::Shown(runObjects.front());
}
template <TechKind K>
bool TechResearchButton<K>::IsComplete() const {
    return !completeObjects.empty() && PlotParts::Shown(completeObjects.front());
}

template <TechKind K>
void TechResearchButton<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using B = TechResearchButton<K>;
    // Only the picture's field name differs between the kinds: seedPic or fryPic.
    engine::ComponentRegistry::Register<B>(
        name, {Field<B>("idleObjects", &B::idleObjects), Field<B>("runObjects", &B::runObjects),
               Field<B>("completeObjects", &B::completeObjects), Field<B>("timeText", &B::timeText),
               Field<B>("slider", &B::slider), Field<B>("addButton", &B::addButton),
               Field<B>("harvestButton", &B::harvestButton), Field<B>(Traits::picField, &B::kindPic),
               Field<B>("adButton", &B::adButton)});
}

template class TechResearchButton<TechKind::seed>;
template class TechResearchButton<TechKind::fry>;
