/*
 * Shows the gift amounts in the top bar, turns a tap into an ad offer and pays when the ad's
 * result comes back. Enabling a gift button fixes its reward action into the tap handler; the
 * dialog later calls that action, which ends in the static AdEvent of the gift. A successful grant
 * broadcasts CHECKRESOURCESGIFT, and active gift buttons answer by reading their amount again. The
 * play-time gift stands apart: it recomputes its countdown from PlayTimeModule on each RUN notice
 * and keeps no clock of its own.
 */
#include "ui/GiftButtons.h"

#include <functional>
#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/ResourcesGiftModule.h"
#include "state/TimerModule.h"
#include "tables/FrameData.h"
#include "tables/NumValueData.h"
#include "tables/TimerIdData.h"
#include "ui/PanelButtons.h"
#include "world/GameScenesManager.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The ad offer of a gift: the dialog with the reason ResourceGift and the reward action, no
// diamond action, no time jump.
void OfferAd(AdCallback onAd) {
    KoroFramework::PlaySound(KoroFramework::Sound::tap);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ADCommon, AdReason::ResourceGift, std::move(onAd),
                                   std::function<void()>(), false, 0);
}

void Listen(bool on, NoticeEnum id, const NoticeCall& call) {
    if (on)
        NoticeTool::RegisterNotice(id, call);
    else
        NoticeTool::UnRegisterNotice(id, call);
}

}  // namespace

// ---- GiftButton

void GiftButton::Refresh() {
    SetText(countText, engine::NumberText::Format("+{0}", Amount()));
}

void GiftButton::OnEnable() {
    Listen(true, NoticeEnum::CHECKRESOURCESGIFT, NoticeCall(this, &GiftButton::OnCheck));
    // The action is built once here, and each tap passes OfferAd a copy, so the std::move inside
    // it empties only that copy and the next tap still has an action.
    PanelButtons::Rebind(button, [action = RewardAction()] { OfferAd(action); });
    Refresh();
}

void GiftButton::OnDisable() {
    Listen(false, NoticeEnum::CHECKRESOURCESGIFT, NoticeCall(this, &GiftButton::OnCheck));
}

void GiftButton::OnCheck(NoticeEnum, engine::Args&) {
    Refresh();
}

// ---- DiamondGift

int DiamondGift::GiftCount() {
    // Without the table row the count is 0: the button shows +0 and AdEvent refuses the gift.
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::DiamondGiftCount);
    return row ? static_cast<int>(row->Value) : 0;
}

bool DiamondGift::AdEvent(AdReason, bool success) {
    const std::string refused = "DiamondGift.AdEvent: no gift: ";
    if (!success) {
        engine::Log::Warning(refused + "the ad was not watched");
        return false;
    }
    // Whatever can refuse the gift is checked before AddOneItem, so a refusal leaves both the
    // stock and the timer as they were. A Time of 0 passes; only a negative one is refused.
    auto row = TimerIdData::GetData(TimerIdData::TimerEnum::DiamondGift);
    if (!row || row->Time.Value() < 0) {
        engine::Log::Error(refused + (row ? "the TimerIdData row DiamondGift has a negative Time"
                                          : "the TimerIdData row DiamondGift is missing"));
        return false;
    }
    const int count = GiftCount();
    if (count < 1) {
        engine::Log::Error(refused + "DiamondGiftCount is not above 0");
        return false;
    }
    const int key = row->Id.Value();
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    // A timer may still be held under the key after it has run out, so its presence alone does not
    // block the gift: 30 s left refuses, 0 s left pays.
    if (timers.HaveKey(key) && timers.GetNextTime(key) > 0) {
        engine::Log::Warning(refused + "its cooldown runs another " +
                             std::to_string(timers.GetNextTime(key)) + " s");
        return false;
    }
    MyTool::AddOneItem(4, count);
    // The old timer goes before a new one takes the same key, and the broadcast comes last, so
    // that listeners look at the restarted cooldown.
    timers.DeleteTimer(key);
    timers.AddTimer(key, 0, engine::Clock::Now(), row->Time.Value(), 1, false);
    NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
    return true;
}

void DiamondGift::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<DiamondGift>(
        "DiamondGift", {Field<DiamondGift>("countText", &DiamondGift::countText),
                        Field<DiamondGift>("button", &DiamondGift::button)});
}

// ---- ResourceGift

bool ResourceGift::AdEvent(int resourceID, AdReason, bool success) {
    if (!success) {
        engine::Log::Warning("ResourceGift.AdEvent: no gift of resource " + std::to_string(resourceID) +
                             ": the ad was not watched");
        return false;
    }
    const bool granted = KoroGame::ResourcesGiftModule::Instance().GrantResourceGift(resourceID);
    if (granted) NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
    return granted;
}

int ResourceGift::Amount() const {
    return KoroGame::ResourcesGiftModule::Instance().GetResourceGiftCount(resouceID);
}

AdCallback ResourceGift::RewardAction() const {
    // The id is copied when the button is enabled, and the lambda holds no pointer to the button.
    // A later change of resouceID shows in Amount() at once but reaches the tap only at the next
    // OnEnable.
    return [id = resouceID](AdReason reason, bool success) { AdEvent(id, reason, success); };
}

void ResourceGift::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<ResourceGift>(
        "ResourceGift", {Field<ResourceGift>("resouceID", &ResourceGift::resouceID),
                         Field<ResourceGift>("countText", &ResourceGift::countText),
                         Field<ResourceGift>("button", &ResourceGift::button)});
}

// ---- DayGiftButton

void DayGiftButton::Start() {
    GameScenesManager* scenes = GameScenesManager::instance.Get();
    const bool onAdventure = scenes && scenes->sceneNow == GameScenesManager::Scene::adventure;
    gameObject().SetActive(!onAdventure);
    PanelButtons::Rebind(button, [] { KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ADGift, 1); });
}

void DayGiftButton::OnEnable() {
    Listen(true, NoticeEnum::RUN, NoticeCall(this, &DayGiftButton::OnRun));
    // Ticking at once fills the text without waiting for the first RUN.
    Tick();
}

void DayGiftButton::OnDisable() {
    Listen(false, NoticeEnum::RUN, NoticeCall(this, &DayGiftButton::OnRun));
}

void DayGiftButton::Tick() {
    // With 840 s played the text shows 60 s left; at exactly 900 it shows 0 without a broadcast;
    // at 901 the difference is -1, so CHECKDAYREWARD goes out and the value is raised to 0 for the
    // text.
    timerTime = time - KoroGame::PlayTimeModule::Instance().todayTimeSecond;
    if (timerTime < 0) {
        NoticeTool::Broadcast(NoticeEnum::CHECKDAYREWARD);
        timerTime = 0;
    }
    SetText(timeText, MyTool::TimeFormat(timerTime));
}

void DayGiftButton::OnRun(NoticeEnum, engine::Args&) {
    Tick();
}

void DayGiftButton::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<DayGiftButton>(
        "DayGiftButton", {Field<DayGiftButton>("button", &DayGiftButton::button),
                          Field<DayGiftButton>("timeText", &DayGiftButton::timeText),
                          Field<DayGiftButton>("dot", &DayGiftButton::dot)});
}
