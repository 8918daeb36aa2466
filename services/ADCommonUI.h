#pragma once
#include <functional>

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ButtonFastLock.h"
#include "framework/KoroFrame.h"
#include "state/AdReason.h"

// The ad-or-diamonds dialog UI_ADCommon, opened by every offer to shorten a wait, get an item or
// refresh a list, with [UI_ADCommon, AdReason, ad callback or null, diamond action or null,
// time-jump flag, int]. With the time-jump flag the int is the seconds left and the price is
// seconds / DiamondJumpTime + 1; without it the int is the price. The ad button shows only with
// an ad callback and a ready rewarded ad of the flavour's service (RewardedAds); the diamond
// button exactly with a diamond action. A watched ad calls the ad callback with (reason, true)
// (an ad not watched calls nothing); the domestic dialog waits open for the result and closes
// on a watched ad, the overseas one closes when the ad starts. Diamonds
// are paid through PayModule.PayDiamond (too few: its own message, the dialog stays), then the
// diamond action runs and the dialog closes. Both buttons ignore presses for 0.5 s after one.
class ADCommonUI : public KoroGame::KoroFrame {
  public:
    using Action = std::function<void()>;

    // Template fields.
    engine::Ref<engine::Button> adButton, diamondButton, closeButton;
    engine::Ref<engine::Text> adText, diamondText, diamondCountText;

    int diamondCount = 0;
    bool timeJump = false;

    void Init(engine::Args& args) override;
    void Close();
    AdReason Reason() const { return reason_; }
    // The price of a speed-up with that many seconds left.
    static int JumpPrice(int secondsLeft);

    static void RegisterComponent();

  private:
    void SetTexts();
    void OnAd();
    void OnDiamond();

    AdReason reason_ = AdReason::SaveCheckpoint;
    AdCallback adAction_;
    Action diamondAction_;
    engine::Ref<KoroFramework::ButtonFastLock> lock_;
};
