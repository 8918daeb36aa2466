/*
 * Drives a small store window that offers one product for a watched ad or for diamonds, and a
 * one-key unlock earned by watching ads. Init reads the frame arguments into members, fills texts
 * and pictures, decides which buttons show and binds them; the handlers work from those members,
 * so Init has to run first. Ad results arrive later through lambdas that hold a Ref to the window
 * and test it before use. The unlock count is kept by OneKeyHarvestModule, so it does not depend
 * on this window staying open.
 */
#include "services/FFStoreUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "services/RewardedAds.h"
#include "services/VersionManager.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "ui/PanelButtons.h"

using KoroGame::OneKeyHarvestModule;

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// Derived from adReason at each call, so it cannot disagree with the reason last given to Init.
// For another reason Init skips the product texts and leaves both one-key blocks hidden.
std::optional<FFStoreUI::OneKeyType> FFStoreUI::Kind() const {
    if (adReason == AdReason::Reward_Fert) return OneKeyType::farm;
    if (adReason == AdReason::Reward_Fodder) return OneKeyType::fish;
    return std::nullopt;
}

void FFStoreUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    adReason = engine::Arg<AdReason>(args, 1);
    adAction_ = RewardedAds::OptionalArg<AdCallback>(args, 2);
    diamondAction_ = RewardedAds::OptionalArg<Action>(args, 3);
    diamondCount = engine::Arg<int>(args, 4);
    if (diamondCountText) diamondCountText->SetText(std::to_string(diamondCount));
    // Both blocks are hidden before one is chosen, so whatever an earlier Init left visible, at
    // most the block of the current kind shows.
    if (oneKey_Farm) oneKey_Farm->SetActive(false);
    if (oneKey_Fish) oneKey_Fish->SetActive(false);
    if (const auto kind = Kind()) {
        const int product = *kind == OneKeyType::farm ? kFertilizer : kFodder;
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(product);
        for (auto& image : rewardImages)
            if (image) image->SetSprite(picture ? picture->path : std::string());
        const std::string name = MyTool::GetItemName(product);
        for (auto& text : rewardTexts)
            if (text) text->SetText(name);
        const std::string message = MyTool::GetItemMessage(product);
        if (adText) adText->SetText(message);
        if (diamondText) diamondText->SetText(message);
        if (titleText) titleText->SetText(name);
        const engine::Ref<engine::GameObject>& block = *kind == OneKeyType::farm ? oneKey_Farm : oneKey_Fish;
        if (block) block->SetActive(true);
        ShowCount(*kind);
    }
    // The overseas build asks once, for the window's own reason, and applies the answer to both
    // buttons. Otherwise each button asks for its own reason, and the ad button also needs a
    // callback to hand the result to.
    if (VersionManager::Overseas()) {
        const bool ready = RewardedAds::Ready(adReason);
        SetShown(unlockOneKeyHarvestButton, ready);
        SetShown(adButton, ready);
    } else {
        SetShown(unlockOneKeyHarvestButton, RewardedAds::Ready(AdReason::UnlockOneKeyHarvest));
        SetShown(adButton, adAction_ && RewardedAds::Ready(adReason));
    }
    // An empty std::function converts to false, so a window opened without a diamond action shows
    // no diamond button.
    SetShown(diamondButton, static_cast<bool>(diamondAction_));
    PanelButtons::Rebind(adButton, [this] { OnAd(); });
    PanelButtons::Rebind(diamondButton, [this] { OnDiamond(); });
    PanelButtons::Rebind(closeButton, [this] { Close(); });
    PanelButtons::Rebind(unlockOneKeyHarvestButton, [this] { OnUnlock(); });
}

// With one ad counted and kUnlockAds at 2 the text reads "1/2".
void FFStoreUI::ShowCount(OneKeyType kind) {
    if (oneKeyCountText)
        oneKeyCountText->SetText(engine::NumberText::Format(
            "{0}/{1}", OneKeyHarvestModule::Instance().GetADCount(kind), kUnlockAds));
}

void FFStoreUI::OnAd() {
    // The house's action runs on a watched ad even when the window has closed meanwhile.
    const AdCallback action = adAction_;
    engine::Ref<FFStoreUI> self(this);
    // The lambda owns a copy of the action and tests self separately, so the action does not
    // depend on the window. The action runs before Close.
    RewardedAds::Show(adReason, [self, action](AdReason reason) {
        if (action) action(reason, true);
        if (self) self->Close();
    });
    if (VersionManager::Overseas()) Close();
}

void FFStoreUI::OnDiamond() {
    // Payment comes first: when PayDiamond returns false the action does not run and the window
    // stays open.
    if (!KoroGame::PayModule::Instance().PayDiamond(diamondCount)) return;
    if (diamondAction_) diamondAction_();
    Close();
}

void FFStoreUI::OnUnlock() {
    const auto kind = Kind();
    // Once this kind's harvest is on, no further ad is started for it.
    if (kind && OneKeyHarvestModule::Instance().OneKeyIsOn(*kind)) return;
    engine::Ref<FFStoreUI> self(this);
    // The kind is captured by value, so the ad counts for the kind shown at the click, even if the
    // window has closed or been given another reason since.
    RewardedAds::Show(AdReason::UnlockOneKeyHarvest, [self, kind](AdReason) {
        if (kind) CountUnlockAd(*kind, self);
    });
    if (VersionManager::Overseas()) Close();
}

void FFStoreUI::AD_OneKey(OneKeyType kind) {
    CountUnlockAd(kind, engine::Ref<FFStoreUI>(this));
}

// Static because the window may be gone when the ad ends. AddADCount comes before ShowCount and
// OneKeyIsOn, as both ask the module for its state after this ad.
void FFStoreUI::CountUnlockAd(OneKeyType kind, const engine::Ref<FFStoreUI>& window) {
    OneKeyHarvestModule& oneKey = OneKeyHarvestModule::Instance();
    oneKey.AddADCount(kind);
    if (window) window->ShowCount(kind);
    // The module decides when the harvest is on; kUnlockAds is used here only for the displayed
    // text.
    if (!oneKey.OneKeyIsOn(kind)) return;
    // Sent whether or not the window still exists, since the harvest's new state matters outside
    // it.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEONEKEYBUTTONSTATE);
    if (window) window->Close();
}

void FFStoreUI::Close() {
    HideFrame(frameEnum);
}

void FFStoreUI::RegisterComponent() {
    using engine::Field;
    // Each string repeats its member's name. adReason and diamondCount are left out because Init
    // sets them from the arguments.
    engine::ComponentRegistry::Register<FFStoreUI>(
        "FFStoreUI", {Field<FFStoreUI>("adButton", &FFStoreUI::adButton),
                      Field<FFStoreUI>("diamondButton", &FFStoreUI::diamondButton),
                      Field<FFStoreUI>("closeButton", &FFStoreUI::closeButton),
                      Field<FFStoreUI>("unlockOneKeyHarvestButton", &FFStoreUI::unlockOneKeyHarvestButton),
                      Field<FFStoreUI>("adText", &FFStoreUI::adText),
                      Field<FFStoreUI>("diamondText", &FFStoreUI::diamondText),
                      Field<FFStoreUI>("diamondCountText", &FFStoreUI::diamondCountText),
                      Field<FFStoreUI>("titleText", &FFStoreUI::titleText),
                      Field<FFStoreUI>("rewardImages", &FFStoreUI::rewardImages),
                      Field<FFStoreUI>("rewardTexts", &FFStoreUI::rewardTexts),
                      Field<FFStoreUI>("oneKeyMessageText", &FFStoreUI::oneKeyMessageText),
                      Field<FFStoreUI>("oneKeyCountText", &FFStoreUI::oneKeyCountText),
                      Field<FFStoreUI>("oneKey_Farm", &FFStoreUI::oneKey_Farm),
                      Field<FFStoreUI>("oneKey_Fish", &FFStoreUI::oneKey_Fish)});
}
