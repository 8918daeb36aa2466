#pragma once
#include "state/AdReason.h"
#include "ui/GiftButton.h"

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
