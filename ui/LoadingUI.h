#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The loading screen UI_Loading: shows a random tip of TipsData in the player's language and
// hides the guide mask (SETGUIDEMASKSTATE [false]). It waits for CLOSELOADINGUI without a
// time limit and closes 1 s of game time after it. Its template's canvas sorts above the
// guide's mask, dialog and finger: the map builder shows the mask just before CLOSELOADINGUI, and
// the mask stays hidden under the loading screen until the screen goes.
class LoadingUI : public KoroGame::KoroFrame {
  public:
    // Template field: where the tip is shown.
    engine::Ref<engine::Text> tipsText;

    static constexpr double kCloseDelaySeconds = 1;

    void Init(engine::Args& args) override;
    // FRAME_DEL [own id].
    void Close();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CloseLoadingUI(NoticeEnum id, engine::Args& args);
};
