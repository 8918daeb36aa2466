#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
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

// The free diamonds.
class DiamondGift : public GiftButton {
  public:
    // Diamonds per gift: NumValueData DiamondGiftCount (0, logged, without the row).
    static int GiftCount();
    // After the ad: grants GiftCount() diamonds (with the reward window) and restarts the
    // cooldown (the TimerIdData row DiamondGift: its Id is the timer key, its Time the seconds).
    // Refused with a log line and nothing granted for a failed ad, a running cooldown, a missing
    // timer row or a count below 1. Returns whether it granted.
    static bool AdEvent(AdReason reason, bool success);

    static void RegisterComponent();

  protected:
    int Amount() const override { return GiftCount(); }
    AdCallback RewardAction() const override { return &DiamondGift::AdEvent; }
};

// The free coins, wood or stone: `resouceID` 1, 2 or 3, set on the bar's coinGift, woodGift and
// stoneGift. The amount, the threshold and the level that rises with each gift are
// ResourcesGiftModule's.
class ResourceGift : public GiftButton {
  public:
    // Template field.
    int resouceID = 0;

    // After the ad: ResourcesGiftModule.GrantResourceGift of the resource (the amount of the
    // current level, the level raised, the cooldown restarted), only for a watched ad.
    static bool AdEvent(int resourceID, AdReason reason, bool success);

    static void RegisterComponent();

  protected:
    int Amount() const override;
    AdCallback RewardAction() const override;
};

// The daily play-time gift: counts down the first 900 s of today's play time, once a second,
// and a tap opens the daily ad gift (UI_ADGift with 1). Hidden on the adventure map. Once the
// time is up it shows 00:00:00 and broadcasts CHECKDAYREWARD every second.
//
// Notices while active: RUN.
class DayGiftButton : public engine::Component {
  public:
    static constexpr int time = 900;

    // Template fields.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> dot;  // the red dot; no behaviour of its own

    int timerTime = time;  // seconds left, as last shown

    void Tick();

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnRun(NoticeEnum id, engine::Args& args);
};
