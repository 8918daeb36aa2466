#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "state/AdReason.h"

// The daily free gift for a rewarded ad, window UI_ADGift, opened with [UI_ADGift, int]: 1 is the
// diamond variant (DayDiamond, 10 diamonds), any other value the coin variant (DayCoin, 100
// coins). The variant's button shows only while an ad is ready. A watched ad grants the gift,
// saves the moment under the per-user key "DAYDIAMONDSAVE" or "DAYCOINSAVE", broadcasts
// CHECKDAYREWARD and closes; an ad not watched grants nothing.
class ADGiftUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kDiamonds = 10;
    static constexpr int kCoins = 100;

    // Template fields.
    engine::Ref<engine::Button> diamondButton, coinButton, closeButton;
    // Shown instead of the variant's button while no ad is ready.
    engine::Ref<engine::GameObject> noAdText;

    int num = 0;

    void Init(engine::Args& args) override;
    void Close();
    // The gift of the variant, granted and noted as today's.
    static void Grant(bool diamond);

    static void RegisterComponent();

  private:
    void OnGift(bool diamond);
};
