#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "state/AdReason.h"

// The free gift buttons of the top bar. The bar decides when a gift shows (its cooldown is over
// and, for a resource, the stock is below the gift's threshold); a button only shows the amount,
// opens the ad offer dialog on a tap (sound 3, UI_ADCommon with the reason ResourceGift, the
// button's reward action, no diamond action, no time jump) and grants the gift when the ad's
// result arrives.
//
// A reward action runs only for a watched ad: a result of false (an ad that failed, was closed
// early or ran out of time) grants nothing and leaves the gift offered. A gift whose cooldown
// still runs is not granted again, so two results in a row pay once. The actions are free
// functions of the resource, not of the button: the dialog may answer after the bar that opened
// it has gone with a map change.
//
// Notices while active: CHECKRESOURCESGIFT (the amount is shown again).
class GiftButton : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> button;

    // Shows "+{0}" with the amount the gift grants now.
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The amount the gift grants now.
    virtual int Amount() const = 0;
    // What the ad's result runs.
    virtual AdCallback RewardAction() const = 0;

  private:
    void OnCheck(NoticeEnum id, engine::Args& args);
};
