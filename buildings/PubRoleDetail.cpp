/*
 * Shows one waiting pig in detail and invites it into the home. Init fills the window and notes
 * whether the gifts suffice. From there two ways lead to Join: Invite asks for confirmation and
 * InviteRole pays the gifts, while AdInvite opens the ad or diamond offer. Join is the single
 * place that takes the pig out of the pub, adds it to the player's pigs and tells the pub panel;
 * it charges nothing, so the payment has to be settled before it is called.
 */
#include "buildings/PubRoleDetail.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "buildings/giftBar.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "state/HouseModule.h"
#include "state/PayModule.h"
#include "state/PubModule.h"
#include "state/RoleRecycleModule.h"
#include "tables/RoleData.h"

using KoroFramework::NoticeTool;
using namespace KoroGame;

namespace {

// The gifts the pig asks for, up to the first id 0.
std::vector<ItemSeri> Gifts(int roleID) {
    std::vector<ItemSeri> out;
    auto row = RoleData::GetData(roleID);
    // An unknown pig gives an empty list, the same result as a pig that asks for nothing.
    if (!row) return out;
    for (std::size_t i = 0; i < row->GiftRequire.size(); ++i) {
        const int gift = row->GiftRequire[i].Value();
        if (gift == 0) break;
        // A gift id beyond the end of GiftCount gets count 0, so it is listed but costs nothing.
        out.push_back(ItemSeri(gift, i < row->GiftCount.size() ? row->GiftCount[i].Value() : 0));
    }
    return out;
}

}  // namespace

void PubRoleDetail::OnEnable() {
    MapButtons::Bind(adInviteButton, [this] { AdInvite(); });
}

void PubRoleDetail::Init(engine::Args& args) {
    notEnoughGift = false;
    // The pig id is the second argument, as PubBox passes it after the frame to show.
    roleID = engine::Arg<int>(args, 1);
    ShopHooks::SetItemPicture(rolePic, roleID);
    auto& kept = RoleRecycleModule::Instance();
    std::shared_ptr<RoleSeri> record = kept.GetRole(roleID);
    // The first look at a pig creates its record and stores a copy with the same four stats. The
    // numbers shown now are therefore the stored ones, and a later opening that finds the record
    // shows them again.
    if (!record) {
        record = std::make_shared<RoleSeri>(roleID);
        kept.AddRole(roleID, std::make_shared<RoleSeri>(roleID, record->power, record->intelligence,
                                                        record->diligent, record->luck));
    }
    ShopHooks::SetText(nameText, MyTool::GetItemName(roleID));
    ShopHooks::SetText(powText, std::to_string(record->power));
    ShopHooks::SetText(inteText, std::to_string(record->intelligence));
    ShopHooks::SetText(dilText, std::to_string(record->diligent));
    ShopHooks::SetText(lucText, std::to_string(record->luck));
    ShopHooks::SetText(introduceText, MyTool::GetItemMessage(roleID));
    // Tags are hidden first because the window may be filled again for a pig with fewer traits
    // than the last.
    for (const auto& tag : tagsText)
        if (tag) tag->gameObject().SetActive(false);
    const std::vector<std::string> traits = MyTool::GetRoleEntry(roleID);
    for (std::size_t k = 0; k < traits.size() && k < tagsText.size(); ++k)
        if (tagsText[k]) {
            tagsText[k]->gameObject().SetActive(true);
            tagsText[k]->SetText(traits[k]);
        }
    const std::vector<std::string> fight = MyTool::GetFightPropString(roleID);
    // The order must match the strings of GetFightPropString, which are placed by position. The 5
    // in the loop below is the length of this array, so a new text has to change both.
    const engine::Ref<engine::Text>* fightTexts[] = {&hpText, &apText, &critRateText, &attackSpeedText,
                                                     &moveSpeedText};
    for (std::size_t k = 0; k < fight.size() && k < 5; ++k)
        ShopHooks::SetText(*fightTexts[k], fight[k]);
    for (const auto& bar : giftBars)
        MapButtons::SetShown(bar, false);
    const std::vector<ItemSeri> gifts = Gifts(roleID);
    // Runs over the gifts and not the bars: with three bars and four gifts, the fourth is not
    // drawn but still counts towards notEnoughGift.
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        if (i < giftBars.size() && giftBars[i]) {
            giftBars[i]->SetActive(true);
            if (auto* bar = giftBars[i]->GetComponent<giftBar>()) bar->Set(gifts[i].itemID, gifts[i].count);
        }
        // One short gift is enough: owning 2 of 3 sets the flag, and later gifts cannot clear it.
        if (MyTool::GetItemCount(gifts[i].itemID) < gifts[i].count) notEnoughGift = true;
    }
    MapButtons::Bind(inviteButton, [this] { Invite(); });
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(kCloseSound);
        Close();
    });
}

void PubRoleDetail::Invite() {
    // The flag dates from the last Init and serves as a quick refusal; the stock is settled by Pay
    // in InviteRole.
    if (notEnoughGift) {
        ShopHooks::Message("礼物不足");
        return;
    }
    if (!HouseModule::Instance().HaveFreeHouse()) {
        ShopHooks::Message("没有足够的房间");
        return;
    }
    MyTool::ShowMessage(
        engine::NumberText::Format(ShopHooks::Tr("邀请猪猪"), std::string(), MyTool::GetItemName(roleID)),
        [this] { InviteRole(); });
}

// Runs after the player confirms, when the pub and the beds may have changed, so both are checked
// again before Pay. The order matters: gifts are paid only for a pig that still waits and has a
// bed, and Join follows only a successful payment.
void PubRoleDetail::InviteRole() {
    if (!PubModule::Instance().HaveKey(roleID)) {
        engine::Log::Warning("PubRoleDetail: pig " + std::to_string(roleID) + " no longer waits in the pub");
        Close();
        return;
    }
    // A bed taken since the question was asked: nothing is paid.
    if (!HouseModule::Instance().HaveFreeHouse()) {
        ShopHooks::Message("没有足够的房间");
        return;
    }
    // A failed payment leaves the pig in the pub and the window open.
    if (!PayModule::Instance().Pay(Gifts(roleID))) return;
    Join(roleID);
}

// The diamond price by the pig's Potential: 3 costs 12, for example. A missing row or a value
// outside 1 to 5 gives 0.
int PubRoleDetail::GetInvitedDiamondCount(int roleID) {
    auto row = RoleData::GetData(roleID);
    switch (row ? row->Potential.Value() : 0) {
        case 1:
            return 3;
        case 2:
            return 6;
        case 3:
            return 12;
        case 4:
            return 20;
        case 5:
            return 30;
        default:
            return 0;
    }
}

void PubRoleDetail::AdInvite() {
    // The bed is checked before the offer opens, so no ad is watched and no diamond spent when the
    // house is already full.
    if (!HouseModule::Instance().HaveFreeHouse()) {
        ShopHooks::Message("没有足够的房间");
        return;
    }
    MapButtons::PlaySound(kButtonSound);
    // The answers name the pig, not this window, which may have closed when they come.
    const int id = roleID;
    auto row = RoleData::GetData(id);
    AdCallback onAd;
    // Only a pig of Potential 1 gets an ad answer. For the others onAd stays an empty function,
    // and the diamond answer is the one way to Join.
    if (row && row->Potential.Value() == 1)
        onAd = [id](AdReason, bool success) {
            if (success) Join(id);
        };
    std::function<void()> onDiamond = [id] { Join(id); };
    // The last argument is the diamond price, so a Potential 2 pig is offered for 6.
    ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::RoleInvited, onAd, onDiamond, false,
              GetInvitedDiamondCount(id));
}

void PubRoleDetail::AdEvent(AdReason, bool success) {
    if (success) Join(roleID);
}

void PubRoleDetail::DiamondEvent() {
    Join(roleID);
}

// Static, because the offer's answers call it with just a pig id. It returns false and changes
// nothing when the pig no longer waits, so a second answer for the same pig does not add it twice.
bool PubRoleDetail::Join(int roleID) {
    auto& pub = PubModule::Instance();
    if (!pub.HaveKey(roleID)) {
        engine::Log::Warning("PubRoleDetail: pig " + std::to_string(roleID) + " no longer waits in the pub");
        return false;
    }
    // The pig leaves the pub before the broadcast, because UPDATEPUB makes an open pub panel read
    // the waiting list again and it must no longer find this pig there.
    pub.RemoveRole(roleID);
    MyTool::AddOnePig(roleID);
    NoticeTool::Broadcast(NoticeEnum::UPDATEPUB);
    // The window is named by its enum since a static method has no frameEnum of its own to use,
    // unlike Close.
    HideFrame(FrameData::FrameEnum::UI_ShowPubRolesDetail);
    return true;
}

// The notice form of Close; its arguments are not used.
void PubRoleDetail::Close(NoticeEnum, engine::Args&) {
    Close();
}

void PubRoleDetail::Close() {
    HideFrame(frameEnum);
}

void PubRoleDetail::RegisterComponent() {
    using engine::Field;
    using T = PubRoleDetail;
    engine::ComponentRegistry::Register<T>(
        "PubRoleDetail",
        {Field<T>("nameText", &T::nameText), Field<T>("tagsText", &T::tagsText),
         Field<T>("powText", &T::powText), Field<T>("inteText", &T::inteText),
         Field<T>("dilText", &T::dilText), Field<T>("lucText", &T::lucText), Field<T>("hpText", &T::hpText),
         Field<T>("apText", &T::apText), Field<T>("critRateText", &T::critRateText),
         Field<T>("attackSpeedText", &T::attackSpeedText), Field<T>("moveSpeedText", &T::moveSpeedText),
         Field<T>("giftBars", &T::giftBars), Field<T>("introduceText", &T::introduceText),
         Field<T>("rolePic", &T::rolePic), Field<T>("closeButton", &T::closeButton),
         Field<T>("inviteButton", &T::inviteButton), Field<T>("adInviteButton", &T::adInviteButton)});
}
