/*
 * Shows one kitchen as locked, idle, running or complete, with a list of objects for each state.
 * Init chooses between idle and running by whether a timer exists under the kitchen's id. While a
 * dish cooks, the RUN notice calls Run, which redraws the countdown and goes on to complete at 0
 * seconds; the other states unregister that notice as they are entered. The timer module holds the
 * real progress, and the panel keeps just a copy of the timer for drawing.
 */
#include "buildings/RestaurantKitchen.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TimerModule.h"
#include "tables/FoodData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;

void RestaurantKitchen::OnEnable() {
    // The handlers capture this object and read the ids at the click, so the ids may be set after
    // the buttons are bound.
    MapButtons::Bind(cookButton, [this] {
        if (!KoroGame::RoleModule::Instance().HaveWorkingRole(buildingID)) {
            ShopHooks::Message("缺少猪猪");
            return;
        }
        MapButtons::PlaySound(kButtonSound);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_RestaurantCook, buildingID, kitchenID);
    });
    MapButtons::Bind(harvestButton, [this] {
        // Looked up at the click, not taken from the copy: if the dish has been collected
        // meanwhile there is no timer and no dialog opens.
        const KoroGame::Timer* t = TimerModule::Instance().GetTimerData(kitchenID);
        if (!t) return;
        MapButtons::PlaySound(kButtonSound);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_RestaurantGetFood, kitchenID, t->itemID,
                                       t->count);
    });
    MapButtons::Bind(adButton, [this] {
        MapButtons::PlaySound(kButtonSound);
        // The answers may come after the panel closed: they name the kitchen, not this object.
        const int id = kitchenID;
        AdCallback onAd = [id](AdReason, bool success) {
            if (success) TimerModule::Instance().ADTimeJump(id);
        };
        std::function<void()> onDiamond = [id] { TimerModule::Instance().CompleteTimer(id); };
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::RestaurantTime, onAd,
                                       onDiamond, true, TimerModule::Instance().GetNextTime(kitchenID));
    });
}

void RestaurantKitchen::OnDisable() {
    Unregister();
}

void RestaurantKitchen::Register() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &RestaurantKitchen::Run));
}

// Also called by states that never registered, such as Lock on a new panel, so it relies on
// removing an absent notice doing nothing.
void RestaurantKitchen::Unregister() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &RestaurantKitchen::Run));
}

void RestaurantKitchen::ShowList(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown) {
    for (const auto& o : list)
        MapButtons::SetShown(o, shown);
}

// Hides the lists of the other three states, so it can be called from whichever state the panel is
// in.
void RestaurantKitchen::Lock() {
    view_ = View::locked;
    Unregister();
    MapButtons::SetShown(lockUI, true);
    MapButtons::SetShown(unlockUI, false);
    ShowList(idleList, false);
    ShowList(runList, false);
    ShowList(completeList, false);
    ShowList(lockList, true);
}

void RestaurantKitchen::Init() {
    MapButtons::SetShown(lockUI, false);
    MapButtons::SetShown(unlockUI, true);
    ShowList(lockList, false);
    auto& slots = KoroGame::SlotModule::Instance();
    // A kitchen without a slot gets one at level 1 the first time it is shown unlocked. The test
    // keeps an existing slot from being added again.
    if (!slots.HaveKey(kitchenID)) slots.AddSlot(kitchenID, SlotSeri(kitchenID, 1, SlotType::kitchen));
    if (TimerModule::Instance().HaveKey(kitchenID))
        IsRun();
    else
        IsIdle();
}

void RestaurantKitchen::IsIdle() {
    view_ = View::idle;
    Unregister();
    ShowList(runList, false);
    ShowList(completeList, false);
    ShowList(idleList, true);
}

void RestaurantKitchen::IsRun() {
    view_ = View::running;
    MapButtons::SetShown(unlockUI, true);
    ShowList(completeList, false);
    ShowList(idleList, false);
    ShowList(runList, true);
    auto& timers = TimerModule::Instance();
    const KoroGame::Timer* t = timers.GetTimerData(kitchenID);
    // Falls back to idle when the timer is gone, which also undoes the lists switched just above.
    if (!t) {
        IsIdle();
        return;
    }
    // A copy, so Run and IsCompeleted can still read the dish and its total time without going
    // back to the module.
    timer = *t;
    // A dish that finished while the panel was closed goes straight to complete, without a
    // countdown.
    if (timers.GetTimes(kitchenID) >= timer->count) {
        IsCompeleted();
        return;
    }
    engine::Args none;
    // Draws the text and the slider at once instead of leaving them stale until the first notice.
    Run(NoticeEnum::RUN, none);
    Register();
}

void RestaurantKitchen::Run(NoticeEnum, engine::Args&) {
    const int seconds = TimerModule::Instance().GetNextTime(kitchenID);
    ShopHooks::SetText(timeText, MyTool::TimeFormat(seconds));
    // The share of the time that has passed: 30 seconds left of 120 set the slider to 0.75. A
    // total of 0 is skipped, as it would divide by zero.
    if (slider && timer && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(seconds) / static_cast<float>(timer->timeNeed));
    if (seconds == 0) IsCompeleted();
}

// Reached from Run when the countdown ends and from IsRun for a dish already done, so the sound
// also plays when a panel opens on a finished dish.
void RestaurantKitchen::IsCompeleted() {
    view_ = View::complete;
    MapButtons::SetShown(unlockUI, true);
    ShowList(idleList, false);
    ShowList(runList, false);
    ShowList(completeList, true);
    if (timer)
        if (auto row = FoodData::GetData(timer->itemID)) ShopHooks::SetSprite(foodPic, row->Picture);
    Unregister();
    MapButtons::PlaySound(kCompleteSound);
}

// Does what the ad button's own callback does, but for the kitchen this panel holds when the
// answer comes. A failed ad leaves the timer as it is.
void RestaurantKitchen::AdEvent(AdReason, bool success) {
    if (!success) return;
    TimerModule::Instance().ADTimeJump(kitchenID);
}

void RestaurantKitchen::DiamondEvent() {
    TimerModule::Instance().CompleteTimer(kitchenID);
}

void RestaurantKitchen::RegisterComponent() {
    using engine::Field;
    using T = RestaurantKitchen;
    // kitchenID comes from the template, but buildingID is not in this list and has to be set from
    // code before the cook button is used.
    engine::ComponentRegistry::Register<T>(
        "RestaurantKitchen",
        {Field<T>("kitchenID", &T::kitchenID), Field<T>("lockList", &T::lockList),
         Field<T>("idleList", &T::idleList), Field<T>("runList", &T::runList),
         Field<T>("completeList", &T::completeList), Field<T>("cookButton", &T::cookButton),
         Field<T>("harvestButton", &T::harvestButton), Field<T>("adButton", &T::adButton),
         Field<T>("foodPic", &T::foodPic), Field<T>("lockUI", &T::lockUI), Field<T>("unlockUI", &T::unlockUI),
         Field<T>("timeText", &T::timeText), Field<T>("slider", &T::slider)});
}
