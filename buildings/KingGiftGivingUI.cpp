/*
 * Prepares a timed gift to a king: Init reads the king's wish from KingModule, and
 * ResortWorkingRole reads back which pig holds the slot whenever the notice arrives. The pig is
 * booked in the slot before anything is paid, so StartButton works from that booking, and
 * OnDisable undoes it unless a timer runs under the slot's id. Init has to set slotID before it
 * calls ResortWorkingRole, which looks up the pig by it.
 */
#include "buildings/KingGiftGivingUI.h"

#include "buildings/KingSlot.h"
#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "state/KingModule.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void KingGiftGivingUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &KingGiftGivingUI::ResortWorkingRole));
    MapButtons::Bind(startButton, [this] { StartButton(); });
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(5);
        Close();
    });
}

void KingGiftGivingUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &KingGiftGivingUI::ResortWorkingRole));
    // A pig chosen but not sent goes back to the idle pigs; a sent one stays until the letter.
    if (slotID != 0 && TimedWork::StateReachable() && !KoroGame::TimerModule::Instance().HaveKey(slotID))
        KoroGame::RoleModule::Instance().FreeWorkingPlace(slotID);
}

void KingGiftGivingUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    heart_full = KingSlot::kHeartFull;
    heart_empty = KingSlot::kHeartEmpty;
    timeNeed = KoroGame::KingModule::kGiftSeconds;
    slotID = engine::Arg<int>(args, 1);
    kingID = engine::Arg<int>(args, 2);
    ShopHooks::SetText(kingNameText, MyTool::GetItemName(kingID));
    ShopHooks::SetItemPicture(kingPic, kingID);
    ShopHooks::SetText(kingMessageText, MyTool::GetItemMessage(kingID));
    auto& kings = KoroGame::KingModule::Instance();
    goodwill = kings.GetKingGoodwill(kingID);
    KingSlot::ShowHearts(hearts, goodwill, heart_full, heart_empty);
    const std::optional<ItemSeri> gift = kings.GetGiftRequire(kingID);
    // A king at his top goodwill wants nothing more: the window shows no gift and sends none.
    itemID = gift ? gift->itemID : 0;
    if (gift) {
        ShopHooks::SetText(countNowText,
                           ShopHooks::Tr("当前拥有") + std::to_string(MyTool::GetItemCount(itemID)));
        ShopHooks::TintByLevel(giftBox, MyTool::GetItemLevel(itemID));
        ShopHooks::IconSet(generalIcon, itemID, gift->count);
    }
    TimedWork::ShowButton(startButton, gift.has_value());
    // The card and the time are drawn once here without waiting for a notice; slotID and timeNeed,
    // which the call reads, are set by now.
    engine::Args none;
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
}

void KingGiftGivingUI::ResortWorkingRole(NoticeEnum, engine::Args&) {
    RolePanel* card = TimedWork::Card(rolePanel);
    // The card is set up for the slot first and then given the pig; with no worker it stays as its
    // Init left it.
    if (card) card->Init(slotID, RoleState::giftGiving);
    workingRoleID = TimedWork::Worker(slotID);
    if (workingRoleID != 0 && card) {
        card->Set(workingRoleID);
        card->CanRemove();
    }
    // Only the time label is left from here on, so a window without one is done.
    if (!predictTimeText) return;
    // The label's parent is hidden along with it while no pig is chosen.
    if (engine::GameObject* line = predictTimeText->gameObject().Parent())
        line->SetActive(workingRoleID != 0);
    predictTimeText->SetText(MyTool::TimeFormat(workingRoleID != 0 ? timeNeed : 0));
}

void KingGiftGivingUI::StartButton() {
    // The checks come before the payment: without a pig, or when CheckStamina refuses, the method
    // ends before KingModule is asked to send anything, and the window stays open for another
    // choice.
    if (workingRoleID == 0) return;
    if (!TimedWork::CheckStamina(workingRoleID, PPData::PPEnum::SendGift)) return;
    // Pays the gift and starts its timer; a short stock has shown "资源不足", a gift already under
    // way in the slot starts nothing.
    if (!KoroGame::KingModule::Instance().SendGift(slotID, kingID, workingRoleID)) return;
    NoticeTool::Broadcast(NoticeEnum::UPDATEKINGUI);
    MapButtons::PlaySound(2);
    // Closing comes after SendGift because OnDisable looks for the slot's timer; closed earlier,
    // the window would release the pig about to leave.
    Close();
}

void KingGiftGivingUI::Close() {
    HideFrame(frameEnum);
}

void KingGiftGivingUI::RegisterComponent() {
    using engine::Field;
    using T = KingGiftGivingUI;
    engine::ComponentRegistry::Register<T>(
        "KingGiftGivingUI",
        {Field<T>("countNowText", &T::countNowText), Field<T>("kingPic", &T::kingPic),
         Field<T>("kingNameText", &T::kingNameText), Field<T>("kingMessageText", &T::kingMessageText),
         Field<T>("hearts", &T::hearts), Field<T>("rolePanel", &T::rolePanel),
         Field<T>("giftBox", &T::giftBox), Field<T>("predictTimeText", &T::predictTimeText),
         Field<T>("generalIcon", &T::generalIcon), Field<T>("startButton", &T::startButton),
         Field<T>("closeButton", &T::closeButton)});
}
