/*
 * Shows one technology of a building and takes it from idle through a timed research to
 * completion. Set loads the row, fills the texts and chooses one of five views from Traits::State
 * and the building's timer. StartButton checks the worker and the timer, takes the payment and
 * adds the timer; Run follows the countdown and switches to the view whose button calls Complete.
 * The timer is keyed by building, so boxes with the same building share it and each compares the
 * timer's itemID with its own technologyID. Starting and completing both end with the refresh
 * notice.
 */
#include "buildings/TechnologyBox.h"

#include <string>

#include "buildings/FactoryParts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/ExpansionParts.h"
#include "lands/PlotParts.h"
#include "state/AchievementDataModule.h"
#include "state/LanguageModule.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/PPData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using PlotParts::Show;

namespace {
// Indexes into the object lists in ShowView and View, whose order must stay the same: lock, idle,
// run, to complete, completed.
constexpr int kLocked = 0, kIdle = 1, kRunning = 2, kReady = 3, kCompleted = 4;
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::OnEnable() {
    PlotParts::Rebind(startButton, [this] { StartButton(); });
    PlotParts::Rebind(adButton, [this] { SpeedUp(); });
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &TechnologyBoxOf::ResortWorkingRole));
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::OnDisable() {
    // The RUN registration is dropped here and OnEnable does not restore it; the running view has
    // to be shown again for the countdown to go on.
    ListenRun(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &TechnologyBoxOf::ResortWorkingRole));
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::ListenRun(bool on) {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TechnologyBoxOf::Run));
    if (on) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TechnologyBoxOf::Run));
}

template <TechnologyKind K>
int TechnologyBoxOf<K>::WorkingPig() const {
    // The first worker in the building's list counts and the others are ignored; 0 means nobody
    // works there.
    const auto pigs = KoroGame::RoleModule::Instance().GetWokringRole(buildingID);
    return pigs.empty() ? 0 : pigs.front();
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::ShowView(int view) {
    const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&lockObjects, &idleObjects, &runObjects,
                                                                   &toCompleteObjects, &completedObjects};
    // The other lists are hidden before the chosen one is shown, so an object that belongs to two
    // lists ends up visible.
    for (int i = 0; i < 5; ++i)
        if (i != view) Show(*lists[i], false);
    Show(*lists[view], true);
    if (view == kRunning) {
        engine::Args none;
        // Run fills in the time at once and may find it already spent. It then calls
        // ShowView(kReady) from inside this call, so View is asked again: starting to listen
        // regardless would leave RUN registered in the ready view.
        Run(NoticeEnum::RUN, none);
        if (View() == kRunning) ListenRun(true);
    } else if (view == kReady) {
        PlotParts::Rebind(completeButton, [this] {
            PlotParts::Sound(kCompleteSound);
            Complete();
        });
        ListenRun(false);
    } else {
        ListenRun(false);
    }
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::TechnologyIsLock() {
    ShowView(kLocked);
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::TechnologyIsIdle() {
    ShowView(kIdle);
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::TechnologyIsRun() {
    ShowView(kRunning);
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::TechnologyIsToComplete() {
    ShowView(kReady);
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::TechnologyIsCompleted() {
    ShowView(kCompleted);
}

template <TechnologyKind K>
int TechnologyBoxOf<K>::View() const {
    const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&lockObjects, &idleObjects, &runObjects,
                                                                   &toCompleteObjects, &completedObjects};
    // Judges a view by the first object of its list and takes the first match from lock onward; -1
    // means that none is shown.
    for (int i = 0; i < 5; ++i)
        if (!lists[i]->empty() && PlotParts::Shown(lists[i]->front())) return i;
    return -1;
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::Set(int building, int technology) {
    buildingID = building;
    technologyID = technology;
    const auto row = Traits::Get(technologyID);
    if (icon) {
        auto picture = MyTool::GetItemPicture(technologyID);
        icon->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText)
        nameText->SetText(MyTool::GetItemName(technologyID) + "\n" +
                          engine::NumberText::Format(MyTool::GetItemMessage(technologyID), row.value));
    for (std::size_t i = 0; i < row.resourcesID.size(); ++i) {
        // A resource id of 0 leaves its slot as it is. The lists below are bounded one by one
        // because their lengths need not match.
        if (row.resourcesID[i] == 0) continue;
        if (i < resources.size()) Show(resources[i], true);
        if (i < resourcesPic.size() && resourcesPic[i]) {
            auto picture = MyTool::GetItemPicture(row.resourcesID[i]);
            resourcesPic[i]->SetSprite(picture ? picture->path : std::string());
        }
        if (i < resourcesCountText.size() && resourcesCountText[i] && i < row.resourcesCount.size())
            resourcesCountText[i]->SetText(std::to_string(row.resourcesCount[i]));
    }
    const auto* timer = TimerModule::Instance().GetTimerData(buildingID);
    const int state = Traits::State(technologyID);
    // State 2 is completed, 1 is open for research and anything else is locked. In state 1 the
    // timer decides: the running view needs one that holds this technology.
    if (state == 2) {
        TechnologyIsCompleted();
        SetPredictTime(false);
    } else if (state == 1) {
        if (timer && timer->itemID == technologyID) {
            TechnologyIsRun();
            SetPredictTime(false);
        } else {
            TechnologyIsIdle();
            SetPredictTime(true);
        }
        // Another technology occupies the building, so this box stays idle without a start button.
        // This follows TechnologyIsIdle, which would show the button again if it is among the idle
        // objects.
        if (timer && timer->itemID != technologyID) Show(startButton, false);
    } else {
        TechnologyIsLock();
        SetPredictTime(false);
    }
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::SetPredictTime(bool isActive) {
    if (!predictTimeText) return;
    if (auto* parent = predictTimeText->gameObject().Parent()) parent->SetActive(isActive);
    const int seconds = isActive && technologyID != 0 ? GetFinalTime(Traits::Get(technologyID).timeNeed) : 0;
    predictTimeText->SetText(MyTool::TimeFormat(seconds));
}

template <TechnologyKind K>
int TechnologyBoxOf<K>::GetFinalTime(int normalTime) const {
    const int pig = WorkingPig();
    float factor = 1.0f;
    if (pig != 0) {
        const auto bonus = MyTool::GetRoleAllAddition(pig);
        // Only the first bonus counts: 0.25 lowers the factor from 1 to 0.75. With no worker or no
        // bonus it stays 1.
        if (!bonus.empty()) factor -= bonus[0];
    }
    return PlotParts::FinalTime(normalTime, factor, 0, Traits::timeLog);
}

// Each refusal returns before anything is spent, so a missing or unfit worker, a busy building or
// a missing row costs nothing.
template <TechnologyKind K>
void TechnologyBoxOf<K>::StartButton() {
    auto& language = KoroGame::LanguageModule::Instance();
    const int pig = WorkingPig();
    if (pig == 0) {
        MyTool::ShowMessage(language.GetLanguage("缺少猪猪"));
        return;
    }
    auto& roles = KoroGame::RoleModule::Instance();
    if (!roles.CanStartWork(pig, PPData::PPEnum::Technology)) {
        MyTool::ShowMessage(
            language.GetLanguage("精力不足"), [this] { GetCoffee(); }, true);
        return;
    }
    auto& timers = TimerModule::Instance();
    // Tested before the payment: a busy building takes nothing for a start it cannot make.
    if (timers.HaveKey(buildingID)) {
        engine::Log::Info("technology building " + std::to_string(buildingID) +
                          " is researching already; nothing charged");
        return;
    }
    const auto row = Traits::Get(technologyID);
    if (!row.has) return;
    std::vector<ItemSeri> cost;
    // Position decides the item: counts {100, 0, 5} ask for 100 of item 1, 0 of item 2 and 5 of
    // item 3.
    for (std::size_t i = 0; i < row.resourcesCount.size(); ++i)
        cost.emplace_back(static_cast<int>(i) + 1, row.resourcesCount[i]);
    if (!KoroGame::PayModule::Instance().Pay(cost)) return;
    PlotParts::Sound(kStartSound);
    // The worker's bonus is applied here, at the start; a later change of worker does not alter
    // the length already passed to the timer.
    timers.AddTimer(buildingID, technologyID, engine::Clock::Now(), GetFinalTime(row.timeNeed), 1, false);
    roles.UsePP(pig, PPData::PPEnum::Technology);
    NoticeTool::Broadcast(Traits::refresh, engine::Args{engine::Box(row.level)});
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::Run(NoticeEnum, engine::Args&) {
    const int left = FactoryParts::Countdown(buildingID, timeText, slider);
    // -1 must return first, or the test below would treat it as time run out.
    if (left == -1) return;
    if (left <= 0) TechnologyIsToComplete();
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::Complete() {
    auto& timers = TimerModule::Instance();
    const auto* timer = timers.GetTimerData(buildingID);
    // Only the research that has run out under this building completes, and only once.
    if (!timer || timer->itemID != technologyID || timers.GetNextTime(buildingID) > 0) return;
    // Deleted before the window and the notice, so listeners find the building free and a repeated
    // press stops at the check above.
    timers.DeleteTimer(buildingID);
    Traits::Complete(technologyID);
    KoroGame::AchievementDataModule::Instance().UpdateData(Traits::counter, 1);
    const auto row = Traits::Get(technologyID);
    auto& language = KoroGame::LanguageModule::Instance();
    const std::string name = MyTool::GetItemName(technologyID);
    // The value goes into the item message first, and the finished message is then passed to the
    // announcement text after the name.
    std::vector<GeneralSeri> pages{GeneralSeri(
        Traits::announcement, engine::NumberText::Format(language.GetLanguage(Traits::subtitleKey), name),
        engine::NumberText::Format(
            language.GetLanguage(Traits::messageKey), name,
            engine::NumberText::Format(MyTool::GetItemMessage(technologyID), row.value)))};
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_General, pages);
    NoticeTool::Broadcast(Traits::refresh, engine::Args{engine::Box(row.level)});
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::GetCoffee() {
    PlotParts::Sound(kCoffeeSound);
    // The worker is looked up when the message is confirmed, not when it was shown.
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, BagType::coffee, WorkingPig());
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::SpeedUp() {
    ExpansionParts::SpeedUp(buildingID, Traits::speedUp);
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::ResortWorkingRole(NoticeEnum, engine::Args&) {
    // A change of worker changes the predicted time, which Set works out again.
    Set(buildingID, technologyID);
}

template <TechnologyKind K>
void TechnologyBoxOf<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using B = TechnologyBoxOf<K>;
    engine::ComponentRegistry::Register<B>(
        name,
        {Field<B>("lockObjects", &B::lockObjects), Field<B>("idleObjects", &B::idleObjects),
         Field<B>("runObjects", &B::runObjects), Field<B>("toCompleteObjects", &B::toCompleteObjects),
         Field<B>("completedObjects", &B::completedObjects), Field<B>("nameText", &B::nameText),
         Field<B>("timeText", &B::timeText), Field<B>("predictTimeText", &B::predictTimeText),
         Field<B>("startButton", &B::startButton), Field<B>("completeButton", &B::completeButton),
         Field<B>("slider", &B::slider), Field<B>("resources", &B::resources),
         Field<B>("resourcesPic", &B::resourcesPic), Field<B>("resourcesCountText", &B::resourcesCountText),
         Field<B>("icon", &B::icon), Field<B>("adButton", &B::adButton)});
}

// As the bodies are in this .cpp, each kind in use needs its instantiation here.
template class TechnologyBoxOf<TechnologyKind::life>;
template class TechnologyBoxOf<TechnologyKind::war>;
