/*
 * Shows one king's box and moves it between three displays according to the gift timer stored
 * under slotID. Set is the entry point: it stores the king, draws name, picture and hearts, then
 * picks running or idle by whether that timer exists. While time remains, Run is registered for
 * the RUN notice and moves the box on to completed or back to idle. The heart sprite paths are
 * filled in OnEnable, so the box has to be enabled before Set is called.
 */
#include "buildings/KingSlot.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/KingModule.h"
#include "state/TimerModule.h"
#include "tables/KingData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;

void KingSlot::OnEnable() {
    heart_full = kHeartFull;
    heart_empty = kHeartEmpty;
    MapButtons::Bind(sendGiftButton, [this] { SendGift(); });
    MapButtons::Bind(harvestButton, [this] { Harvest(); });
    MapButtons::Bind(adButton, [this] { SpeedUp(); });
}

void KingSlot::OnDisable() {
    // Drops the countdown only; enabling the box again does not restart it, a new Set does.
    ListenRun(false);
}

void KingSlot::ListenRun(bool on) {
    // Unregistering first keeps at most one registration of Run, however often this is called with
    // true.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &KingSlot::Run));
    if (on) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &KingSlot::Run));
}

void KingSlot::ShowHearts(const std::vector<engine::Ref<engine::Image>>& hearts, int goodwill,
                          const std::string& full, const std::string& empty) {
    // Goodwill 2 with five hearts fills indexes 0 and 1. A goodwill above the heart count fills
    // them all, and zero fills none.
    for (std::size_t i = 0; i < hearts.size(); ++i)
        ShopHooks::SetSprite(hearts[i], static_cast<int>(i) < goodwill ? full : empty);
}

void KingSlot::Set(int king, int building) {
    kingID = king;
    buildingID = building;
    ShopHooks::SetText(kingNameText, MyTool::GetItemName(kingID));
    ShopHooks::SetItemPicture(pic, kingID);
    // Read before the state is chosen, because IsIdle compares this field with the king's gift
    // list.
    goodwill = KoroGame::KingModule::Instance().GetKingGoodwill(kingID);
    // The number of hearts is the slider's full scale: goodwill 3 of 5 hearts gives 0.6. The check
    // for an empty list prevents a division by zero.
    if (goodwillSlider && !hearts.empty())
        goodwillSlider->SetValue(static_cast<float>(goodwill) / static_cast<float>(hearts.size()));
    ShowHearts(hearts, goodwill, heart_full, heart_empty);
    if (TimerModule::Instance().HaveKey(slotID))
        IsRunning();
    else
        IsIdle();
}

void KingSlot::ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown) {
    // Everything is hidden before the chosen list is shown, so an object that belongs to two
    // states stays visible in both.
    for (auto* list : {&idleObjects, &runningObjects, &completedObjects})
        for (auto& o : *list)
            TimedWork::Show(o, false);
    for (auto& o : shown)
        TimedWork::Show(o, true);
}

void KingSlot::IsIdle() {
    ListenRun(false);
    ShowState(idleObjects);
    auto row = KingData::GetData(kingID);
    // The top is reached when goodwill equals the number of GiftRequireID entries, for example 4
    // with four entries. A king without a table row counts as being at the top, which hides the
    // gift button.
    const bool top = !row || goodwill >= static_cast<int>(row->GiftRequireID.size());
    TimedWork::ShowButton(sendGiftButton, !top);
    if (maxGoodWillText) maxGoodWillText->gameObject().SetActive(top);
}

void KingSlot::IsRunning() {
    ShowState(runningObjects);
    engine::Args none;
    // Fills the countdown at once instead of waiting for the next RUN. This call may already
    // switch the box to completed, hence the time check before listening.
    Run(NoticeEnum::RUN, none);
    if (TimerModule::Instance().GetNextTime(slotID) > 0) ListenRun(true);
}

void KingSlot::IsCompleted() {
    // The timer is left in place, so a later Set goes through IsRunning and Run and arrives here
    // again.
    ShowState(completedObjects);
    ListenRun(false);
}

void KingSlot::Run(NoticeEnum, engine::Args&) {
    // The timer can disappear while the box is open; the box then returns to idle and stops
    // listening.
    if (!TimerModule::Instance().HaveKey(slotID)) {
        IsIdle();
        return;
    }
    if (TimedWork::ShowCountdown(slotID, timeText, slider) <= 0) IsCompleted();
}

void KingSlot::SendGift() {
    TimedWork::PlaySound(3);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_KingGiftGiving, slotID, kingID);
}

void KingSlot::Harvest() {
    // This window takes the king first and the slot second, the reverse of SendGift.
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_KingLetter, kingID, slotID);
    // An open king panel answers by rebuilding, which calls Set on its boxes again.
    NoticeTool::Broadcast(NoticeEnum::UPDATEKINGUI);
}

void KingSlot::SpeedUp() {
    TimedWork::SpeedUp(slotID, AdReason::KingTime);
}

void KingSlot::RegisterComponent() {
    using engine::Field;
    using T = KingSlot;
    // Lists the template fields only; the king, building, goodwill and sprite paths are filled at
    // run time.
    engine::ComponentRegistry::Register<T>(
        "KingSlot",
        {Field<T>("slotID", &T::slotID), Field<T>("kingNameText", &T::kingNameText), Field<T>("pic", &T::pic),
         Field<T>("hearts", &T::hearts), Field<T>("goodwillSlider", &T::goodwillSlider),
         Field<T>("idleObjects", &T::idleObjects), Field<T>("runningObjects", &T::runningObjects),
         Field<T>("completedObjects", &T::completedObjects), Field<T>("maxGoodWillText", &T::maxGoodWillText),
         Field<T>("timeText", &T::timeText), Field<T>("slider", &T::slider),
         Field<T>("sendGiftButton", &T::sendGiftButton), Field<T>("harvestButton", &T::harvestButton),
         Field<T>("adButton", &T::adButton)});
}
