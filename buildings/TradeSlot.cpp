/*
 * Runs one trading place from choosing a route and pig, through a timed trade, to collecting the
 * goods. Init picks the screen from the timer stored under tradeSlotID: no timer leads to IsIdle,
 * a timer to IsRun, which passes on to IsCompeleted once no time is left. StartTrade creates that
 * timer and Harvest deletes it, so a finished trade still holds its pig and timer until it is
 * collected. ResortWorkingRole and UpdateTradeRoute refresh workingRoleID and the route fields,
 * which the start button, predicted time and yield all read, so they must run before those values
 * are used.
 */
#include "buildings/TradeSlot.h"

#include <cmath>

#include "buildings/MapButtons.h"
#include "buildings/TimedWork.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "state/AchievementDataModule.h"
#include "state/AllTechnologyModule.h"
#include "state/DataModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "state/TradeRoutesModule.h"
#include "tables/TradeRoutesData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using KoroGame::TradeRoutesModule;
using TimedWork::Show;
using TimedWork::ShowButton;

namespace {
// Entry level - 1 of a per-level list; the error log and entry 0 (or 0) for a level outside it.
template <typename List>
auto LevelEntry(const List& list, int level) -> decltype(+list[0].Value()) {
    // Level 3 reads entry 2; level 0 gives index -1, fails the test and falls through to the first
    // entry.
    if (level - 1 >= 0 && level - 1 < static_cast<int>(list.size())) return list[level - 1];
    return list.empty() ? 0 : list[0].Value();
}
}  // namespace

// A temporary route never asks the module for a level, so a running trade keeps level 1 even after
// StartTrade has removed the route from the module.
int TradeSlot::RouteLevel(int routeID) {
    auto row = TradeRoutesData::GetData(routeID);
    if (row && row->TradeType == TradeRoutesModule::kTemporary) return 1;
    return TradeRoutesModule::Instance().GetTradeRouteLevel(routeID);
}

// With TimeNeed 600 and TimeAdd 60, level 3 takes 600 + 60 x 2 = 720 seconds. An id without a
// table row gives 0.
int TradeSlot::BaseTime(int routeID, int level) {
    auto row = TradeRoutesData::GetData(routeID);
    return row ? row->TimeNeed + row->TimeAdd * (level - 1) : 0;
}

// The fraction is dropped before the bonuses are applied: Rate 1.5 with 5 goods sent is 7.5, so
// GetFinalCount multiplies 7. An id without a table row yields 0.
int TradeSlot::BaseCount(int routeID, int level) {
    auto row = TradeRoutesData::GetData(routeID);
    if (!row) return 0;
    const float product =
        LevelEntry(row->Rate, level) * static_cast<float>(LevelEntry(row->Resources1Count, level));
    return static_cast<int>(std::trunc(product));
}

void TradeSlot::Awake() {
    if (engine::GameObject* found = gameObject().FindChild("ADsButton2"))
        adButton = found->GetComponent<engine::Button>();
}

// RUN and HARVEST are not registered here, because they matter only in certain states: IsRun adds
// the first and IsCompeleted the second.
void TradeSlot::OnEnable() {
    Listen(NoticeEnum::RESORTWORKINGROLE, true);
    Listen(NoticeEnum::UPDATETRADEROUTE, true);
    Listen(NoticeEnum::SETTRADEROUTE, true);
    MapButtons::Bind(harvestButton, [this] { Harvest(); });
    MapButtons::Bind(tradeRouteButton, [this] {
        TimedWork::PlaySound(3);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowTradeRoutes, tradeSlotID);
    });
    MapButtons::Bind(startButton, [this] { StartTrade(); });
    MapButtons::Bind(removeTradeRouteButton, [this] {
        TimedWork::PlaySound(11);
        // Route 0 has no row, so UpdateTradeRoute takes its clearing branch and hides the goods
        // and the map.
        tradeRouteID = 0;
        UpdateTradeRoute();
    });
    MapButtons::Bind(adButton, [this] { TimedWork::SpeedUp(tradeSlotID, AdReason::TradeTime); });
}

void TradeSlot::OnDisable() {
    // A pig that was placed but never sent off has no timer behind it, so its place is given back
    // when the slot is disabled. A running or uncollected trade still has its timer and keeps the
    // pig.
    if (tradeSlotID != 0 && TimedWork::StateReachable() && !TimerModule::Instance().HaveKey(tradeSlotID)) {
        KoroGame::RoleModule::Instance().FreeWorkingPlace(tradeSlotID);
        NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    }
    // All five notices are dropped whatever the state, including the two that other methods
    // register, so none is left pointing at a disabled slot.
    for (NoticeEnum id : {NoticeEnum::RESORTWORKINGROLE, NoticeEnum::SETTRADEROUTE,
                          NoticeEnum::UPDATETRADEROUTE, NoticeEnum::RUN, NoticeEnum::HARVEST})
        Listen(id, false);
}

// Registering and unregistering build the call from the same object and method, so one mapping
// serves both. Any id not named here falls to Harvest, so a further notice needs its own branch.
void TradeSlot::Listen(NoticeEnum id, bool on) {
    NoticeCall call = id == NoticeEnum::RESORTWORKINGROLE  ? NoticeCall(this, &TradeSlot::ResortWorkingRole)
                      : id == NoticeEnum::UPDATETRADEROUTE ? NoticeCall(this, &TradeSlot::UpdateRouteNotice)
                      : id == NoticeEnum::SETTRADEROUTE    ? NoticeCall(this, &TradeSlot::SetTradeRoute)
                      : id == NoticeEnum::RUN              ? NoticeCall(this, &TradeSlot::Run)
                                                           : NoticeCall(this, &TradeSlot::Harvest);
    if (on)
        NoticeTool::RegisterNotice(id, call);
    else
        NoticeTool::UnRegisterNotice(id, call);
}

// The slot record is created at level 1 on first use. A trade that ended while the screen was
// closed also goes through IsRun, which restores its route before showing it as complete.
void TradeSlot::Init() {
    auto& slots = KoroGame::SlotModule::Instance();
    if (!slots.HaveKey(tradeSlotID)) slots.AddSlot(tradeSlotID, SlotSeri(tradeSlotID, 1, SlotType::trading));
    if (TimerModule::Instance().HaveKey(tradeSlotID))
        IsRun();
    else
        IsIdle();
    UpdateText();
}

void TradeSlot::InitUI() {
    Show(LockUI, true);
    Show(UnlockUI, false);
}

// The worker is read first because UpdateTradeRoute uses workingRoleID for the start button and
// the predicted time.
void TradeSlot::UpdateText() {
    engine::Args none;
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
    UpdateTradeRoute();
}

// Everything is hidden before the wanted list is shown, so an object that belongs to several lists
// ends up visible if the current state includes it.
void TradeSlot::ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown) {
    Show(LockUI, false);
    Show(UnlockUI, true);
    for (auto* list : {&idleObjects, &runObjects, &completeObjects})
        for (auto& o : *list)
            Show(o, false);
    for (auto& o : shown)
        Show(o, true);
}

void TradeSlot::IsIdle() {
    Listen(NoticeEnum::RUN, false);
    ShowState(idleObjects);
}

void TradeSlot::IsRun() {
    ShowState(runObjects);
    // The timer's item is the route id given by StartTrade, so a freshly made slot recovers its
    // route from here. This must come before the refreshes below, which read tradeRouteID.
    if (const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(tradeSlotID))
        tradeRouteID = timer->itemID;
    tradeRouteLevel = RouteLevel(tradeRouteID);
    engine::Args none;
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
    UpdateTradeRoute();
    // A trade that is already over skips the countdown and never listens for ticks.
    if (TimerModule::Instance().GetNextTime(tradeSlotID) <= 0) {
        IsCompeleted();
        return;
    }
    // Called once directly so that the countdown is filled in without waiting for the next tick.
    Run(NoticeEnum::RUN, none);
    // Removing the notice before adding it keeps a single registration when IsRun is called again
    // on a running slot.
    Listen(NoticeEnum::RUN, false);
    Listen(NoticeEnum::RUN, true);
}

// The timer is left in place, so HaveKey still reports the slot as busy and StartTrade refuses a
// new trade until Harvest has deleted it.
void TradeSlot::IsCompeleted() {
    ShowState(completeObjects);
    Listen(NoticeEnum::RUN, false);
    NoticeTool::Broadcast(NoticeEnum::CANCELTRADETASK, engine::Args{engine::Box(tradeSlotID)});
    Listen(NoticeEnum::HARVEST, false);
    Listen(NoticeEnum::HARVEST, true);
}

void TradeSlot::Run(NoticeEnum, engine::Args&) {
    // At 0 the slot completes at once, without showing the last time.
    if (TimerModule::Instance().GetNextTime(tradeSlotID) <= 0) {
        IsCompeleted();
        return;
    }
    TimedWork::ShowCountdown(tradeSlotID, timeText, slider);
}

void TradeSlot::SetTradeRoute(NoticeEnum, engine::Args& args) {
    // The notice carries [slot id, route id] and reaches other listening slots too, so each takes
    // only the one addressed to it.
    if (engine::Arg<int>(args, 0) != tradeSlotID) return;
    tradeRouteID = engine::Arg<int>(args, 1);
    UpdateTradeRoute();
}

void TradeSlot::UpdateTradeRoute(NoticeEnum, engine::Args&) {
    UpdateTradeRoute();
}

// Rebuilds the whole route display from tradeRouteID, so callers only set the id and call this. It
// also renews tradeRouteLevel, which Harvest uses.
void TradeSlot::UpdateTradeRoute() {
    auto row = tradeRouteID != 0 ? TradeRoutesData::GetData(tradeRouteID) : nullptr;
    if (!row) {
        // An id that has no table row is reset too, so CheckStartButton treats it as no route
        // chosen.
        tradeRouteID = 0;
        for (auto* pic : {&resource1Pic, &resource2Pic})
            if (*pic) (*pic)->gameObject().SetActive(false);
        Show(map, false);
        SetPredictTime(false);
        CheckStartButton();
        return;
    }
    tradeRouteLevel = RouteLevel(tradeRouteID);
    // The error is only logged; the level lists below still give a value, because LevelEntry falls
    // back to the first entry for a level past the end.
    if (tradeRouteLevel < 1 || tradeRouteLevel > 5) engine::Log::Error("贸易等级获取错误");
    resource1ID = row->Resources1;
    resource2ID = row->Resources2;
    for (auto [pic, id] : {std::pair{&resource1Pic, resource1ID}, std::pair{&resource2Pic, resource2ID}}) {
        if (!*pic) continue;
        (*pic)->gameObject().SetActive(true);
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        (*pic)->SetSprite(picture ? picture->path : std::string());
    }
    // The second text is made from the product before truncation and without bonuses: 5 goods at
    // Rate 1.5 give 7.5 here, while BaseCount gives 7.
    const int sent = LevelEntry(row->Resources1Count, tradeRouteLevel);
    if (resource1CountText) resource1CountText->SetText(std::to_string(sent));
    if (resource2CountText)
        resource2CountText->SetText(
            engine::NumberText::ToString(LevelEntry(row->Rate, tradeRouteLevel) * static_cast<float>(sent)));
    Show(map, true);
    const bool running = TimerModule::Instance().HaveKey(tradeSlotID);
    // The strips scroll while a trade runs.
    for (auto& strip : maps) {
        if (!strip) continue;
        strip->SetSprite(row->Map);
        if (stripHook) stripHook(strip->gameObject(), running);
    }
    Show(role, running);
    // The forecast belongs to the choosing stage; once the timer exists the countdown takes its
    // place.
    SetPredictTime(!running);
    CheckStartButton();
}

// The card is set up for this slot first and then given its pig, if there is one. A change of pig
// alters the time bonus, so the route display and its forecast are worked out again.
// UpdateTradeRoute does not call back here, so the two cannot loop.
void TradeSlot::ResortWorkingRole(NoticeEnum, engine::Args&) {
    if (RolePanel* card = TimedWork::Card(rolePanel)) card->Init(tradeSlotID, RoleState::trading);
    workingRoleID = TimedWork::Worker(tradeSlotID);
    if (workingRoleID != 0) {
        if (RolePanel* card = TimedWork::Card(rolePanel)) card->Set(workingRoleID);
        UpdateTradeRoute();
        CheckStartButton();
    } else {
        CheckStartButton();
        SetPredictTime(false);
    }
}

void TradeSlot::CheckStartButton() {
    // With a timer present the buttons are left as ShowState set them; otherwise exactly one of
    // the pair is asked to show.
    if (TimerModule::Instance().HaveKey(tradeSlotID)) return;
    const bool ready = tradeRouteID != 0 && workingRoleID != 0;
    ShowButton(startButton, ready);
    Show(noStartButton, !ready);
}

// The parent is switched so that whatever surrounds the text goes with it. The text is written
// even when hidden, and shows a zero time unless both a route and a pig are set.
void TradeSlot::SetPredictTime(bool isActive) {
    engine::GameObject* parent = predictTimeText ? predictTimeText->gameObject().Parent() : nullptr;
    if (parent) parent->SetActive(isActive);
    if (!predictTimeText) return;
    const bool ready = isActive && tradeRouteID != 0 && workingRoleID != 0;
    predictTimeText->SetText(
        MyTool::TimeFormat(ready ? GetFinalTime(BaseTime(tradeRouteID, RouteLevel(tradeRouteID))) : 0));
}

// The pig's bonus is subtracted, so a better pig lowers the factor: time_Trade 1 with a bonus of
// 0.2 passes 0.8 to FinalTime.
int TradeSlot::GetFinalTime(int normalTime) const {
    const float factor =
        KoroGame::AllTechnologyModule::Instance().time_Trade - TimedWork::TimeBonus(workingRoleID);
    return TimedWork::FinalTime(normalTime, factor, kTimeLog);
}

// Here the pig's bonus is added: value_Trade 1 with a bonus of 0.5 gives 1.5, and a base count of
// 7 becomes 10.5, rounded to 11.
int TradeSlot::GetFinalCount(int normalCount) const {
    const float gain =
        KoroGame::AllTechnologyModule::Instance().value_Trade + TimedWork::CountBonus(workingRoleID);
    const int result = MyTool::ToIntMidpointRounding(gain * static_cast<float>(normalCount));
    engine::Log::Info(engine::NumberText::Format(kCountLog, normalCount, gain, result));
    return result;
}

void TradeSlot::StartTrade() {
    auto& routes = TradeRoutesModule::Instance();
    if (!routes.HaveKey(tradeRouteID) || !KoroGame::RoleModule::Instance().HaveKey(workingRoleID)) {
        MyTool::ShowMessage(KoroGame::LanguageModule::Instance().GetLanguage("未选择"));
        return;
    }
    if (TimerModule::Instance().HaveKey(tradeSlotID)) return;  // already trading: a second start is nothing
    if (!TimedWork::CheckStamina(workingRoleID, PPData::PPEnum::Trade)) return;
    auto row = TradeRoutesData::GetData(tradeRouteID);
    if (!row) return;
    tradeRouteLevel = RouteLevel(tradeRouteID);
    const int sent = LevelEntry(row->Resources1Count, tradeRouteLevel);
    // Payment is the last test because it takes the goods when it succeeds; no later step can
    // return early and leave them spent without a trade.
    if (!KoroGame::PayModule::Instance().Pay({ItemSeri(row->Resources1, sent)})) return;
    TimedWork::PlaySound(2);
    // The route id is stored as the timer's item, which is where IsRun reads it back. The length
    // is fixed now, with the current level and pig.
    TimerModule::Instance().AddTimer(tradeSlotID, tradeRouteID, engine::Clock::Now(),
                                     GetFinalTime(BaseTime(tradeRouteID, RouteLevel(tradeRouteID))), 1,
                                     false);
    // Removal waits until the timer holds the id. From then on the trade needs only the table row,
    // not the module's entry.
    if (row->TradeType == TradeRoutesModule::kTemporary) routes.RemoveTradeRoute(tradeRouteID);
    // Stamina was only checked above; it is spent here, once the trade is certain.
    KoroGame::RoleModule::Instance().UsePP(workingRoleID, PPData::PPEnum::Trade);
    IsRun();
}

void TradeSlot::Harvest(NoticeEnum, engine::Args&) {
    Harvest();
}

void TradeSlot::Harvest() {
    // HARVEST stays registered after a collection, so a notice or tap may arrive with nothing
    // finished; this test turns it away.
    if (TimerModule::Instance().GetTimes(tradeSlotID) <= 0) return;
    auto row = TradeRoutesData::GetData(tradeRouteID);
    // The yield uses the tradeRouteLevel last refreshed, so a level gained during the run can
    // count. It is worked out before the pig is released, while workingRoleID still names it.
    if (row) MyTool::AddOneItem(row->Resources2, GetFinalCount(BaseCount(tradeRouteID, tradeRouteLevel)));
    KoroGame::DataModule::Instance().AddDataCount(DataType::tradeCount, 1);
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::tradeCount, 1);
    KoroGame::RoleModule::Instance().FreeWorkingPlace(tradeSlotID);
    // The timer and route must be gone before Init, which would otherwise show the finished trade
    // again instead of the idle slot.
    TimerModule::Instance().DeleteTimer(tradeSlotID);
    tradeRouteID = 0;
    Init();
}

void TradeSlot::GetCoffee() {
    TimedWork::GetCoffee(workingRoleID);
}

// adButton is not listed because Awake finds it by name; workingRoleID and the route fields are
// filled while running.
void TradeSlot::RegisterComponent() {
    using engine::Field;
    using T = TradeSlot;
    engine::ComponentRegistry::Register<T>("TradeSlot",
                                           {Field<T>("tradeSlotID", &T::tradeSlotID),
                                            Field<T>("LockUI", &T::LockUI),
                                            Field<T>("UnlockUI", &T::UnlockUI),
                                            Field<T>("rolePanel", &T::rolePanel),
                                            Field<T>("tradeRouteButton", &T::tradeRouteButton),
                                            Field<T>("removeTradeRouteButton", &T::removeTradeRouteButton),
                                            Field<T>("resource1Pic", &T::resource1Pic),
                                            Field<T>("resource2Pic", &T::resource2Pic),
                                            Field<T>("resource1CountText", &T::resource1CountText),
                                            Field<T>("resource2CountText", &T::resource2CountText),
                                            Field<T>("startButton", &T::startButton),
                                            Field<T>("noStartButton", &T::noStartButton),
                                            Field<T>("role", &T::role),
                                            Field<T>("map", &T::map),
                                            Field<T>("maps", &T::maps),
                                            Field<T>("timeText", &T::timeText),
                                            Field<T>("slider", &T::slider),
                                            Field<T>("predictTimeText", &T::predictTimeText),
                                            Field<T>("harvestButton", &T::harvestButton),
                                            Field<T>("idleObjects", &T::idleObjects),
                                            Field<T>("runObjects", &T::runObjects),
                                            Field<T>("completeObjects", &T::completeObjects)});
}
