#pragma once
#include "state/AdReason.h"
#include "ui/GiftButton.h"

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
