#pragma once

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "state/AdReason.h"

// The smithy's result window UI_SmithyGetWeapon [window, piece, drawing]. The piece is the
// player's from the moment the window opens. One re-draw (by ad or 2 diamonds) gives it back
// and draws another piece of the same level and kind, never the same one; the weapon tasks
// count the forged piece once, whichever piece the player keeps. The take button only shows
// the reward: the piece is already in stock.
class SmithyGetWeaponUI : public KoroGame::KoroFrame {
  public:
    int weaponID = 0;
    int weaponDrawingID = 0;
    bool got = false;
    int indexNow = 0;

    // Template fields.
    engine::Ref<engine::Image> colorBox, rewardPic;
    engine::Ref<engine::Text> nameText, messageText;
    engine::Ref<engine::Button> retryButton, getButton;

    static constexpr int kRetryPrice = 2;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void Show();
    void AdEvent(AdReason reason, bool success);
    void DiamondEvent();
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    void Redraw();
    bool redrawn_ = false;
};
