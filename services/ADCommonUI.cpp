/*
 * Runs one offer from opening to outcome: Init reads the argument list, works out the diamond
 * price, shows the buttons the offer supports and binds them to OnAd and OnDiamond. Both handlers
 * test and set the same lock before an ad is shown or diamonds are paid, so a press on one button
 * also blocks the other. The ad path hands a copy of the sender's callback to RewardedAds, which
 * lets the result outlive the window. The diamond path finishes within the press: pay, run the
 * action, close.
 */
#include "services/ADCommonUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "services/RewardedAds.h"
#include "services/VersionManager.h"
#include "state/LanguageModule.h"
#include "state/PayModule.h"
#include "tables/NumValueData.h"
#include "ui/PanelButtons.h"

// Integer division plus one: with a jump of 600, 1500 seconds cost 1500 / 600 + 1 = 3, exactly 600
// cost 2, and 0 still cost 1.
int ADCommonUI::JumpPrice(int secondsLeft) {
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::DiamondJumpTime);
    const int jump = row ? static_cast<int>(row->Value) : 0;
    // A missing row counts as 0 and leaves here too, which also keeps the division below from
    // dividing by zero.
    if (jump <= 0) {
        engine::Log::Error("ADCommonUI: DiamondJumpTime is not above 0; one jump is priced at 1 diamond");
        return 1;
    }
    return secondsLeft / jump + 1;
}

void ADCommonUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    reason_ = engine::Arg<AdReason>(args, 1);
    adAction_ = RewardedAds::OptionalArg<AdCallback>(args, 2);
    diamondAction_ = RewardedAds::OptionalArg<Action>(args, 3);
    timeJump = args.size() > 4 && engine::Arg<bool>(args, 4);
    lock_ = gameObject().GetComponent<KoroFramework::ButtonFastLock>();
    if (!lock_) lock_ = &gameObject().AddComponent<KoroFramework::ButtonFastLock>();
    SetTexts();
    // Argument 5 is read only for a time jump or a diamond action, so an ad-only offer can leave
    // it out.
    if (timeJump)
        diamondCount = JumpPrice(engine::Arg<int>(args, 5));
    else if (diamondAction_)
        diamondCount = engine::Arg<int>(args, 5);
    if ((timeJump || diamondAction_) && diamondCountText)
        diamondCountText->SetText(std::to_string(diamondCount));
    const bool adShown = adAction_ && RewardedAds::Ready(reason_);
    if (adButton) adButton->gameObject().SetActive(adShown);
    if (diamondButton) diamondButton->gameObject().SetActive(static_cast<bool>(diamondAction_));
    PanelButtons::Rebind(adButton, [this] { OnAd(); });
    PanelButtons::Rebind(diamondButton, [this] { OnDiamond(); });
    PanelButtons::Rebind(closeButton, [this] { Close(); });
}

void ADCommonUI::SetTexts() {
    const int r = static_cast<int>(reason_);
    const char* ad = nullptr;
    const char* diamond = nullptr;
    if (r >= 31 && r <= 48) {
        ad = "广告加速效果";
        diamond = "钻石加速效果";
    } else if (r >= 49 && r <= 55) {
        ad = "广告获得效果";
        diamond = "钻石获得效果";
    } else if (r >= 56 && r <= 59) {
        ad = "广告刷新效果";
        diamond = "钻石刷新效果";
    } else {
        return;  // the layout's own texts stay
    }
    KoroGame::LanguageModule& language = KoroGame::LanguageModule::Instance();
    if (adText) {
        const std::string text = language.GetLanguage(ad);
        // Only reasons 31 to 48 are formatted with 30; the lower bound needs no test because
        // smaller reasons have already returned.
        adText->SetText(r <= 48 ? engine::NumberText::Format(text, 30) : text);
    }
    if (diamondText) diamondText->SetText(language.GetLanguage(diamond));
}

void ADCommonUI::OnAd() {
    if (!lock_ || lock_->IsLock()) return;
    lock_->SetIsLock(true);
    // The sender's action runs on a watched ad even when the dialog has closed meanwhile.
    const AdCallback action = adAction_;
    // The result can arrive after the window is gone; self is then null and only the close is
    // skipped.
    engine::Ref<ADCommonUI> self(this);
    RewardedAds::Show(reason_, [self, action](AdReason reason) {
        engine::Log::Info("AdEvent开始");
        if (action) action(reason, true);
        if (self) self->Close();
    });
    if (VersionManager::Overseas()) Close();
}

void ADCommonUI::OnDiamond() {
    if (!lock_ || lock_->IsLock()) return;
    lock_->SetIsLock(true);
    // Payment comes first: when it is refused, the action does not run and the window stays open.
    if (!KoroGame::PayModule::Instance().PayDiamond(diamondCount)) return;
    if (diamondAction_) diamondAction_();
    Close();
}

void ADCommonUI::Close() {
    HideFrame(frameEnum);
}

void ADCommonUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<ADCommonUI>(
        "ADCommonUI", {Field<ADCommonUI>("adButton", &ADCommonUI::adButton),
                       Field<ADCommonUI>("diamondButton", &ADCommonUI::diamondButton),
                       Field<ADCommonUI>("closeButton", &ADCommonUI::closeButton),
                       Field<ADCommonUI>("adText", &ADCommonUI::adText),
                       Field<ADCommonUI>("diamondText", &ADCommonUI::diamondText),
                       Field<ADCommonUI>("diamondCountText", &ADCommonUI::diamondCountText)});
}
