#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The detail window UI_ShowLandDetail of a growing crop or fish batch, opened with
// [UI_ShowLandDetail, plot id]: the seed or fry, the fertilizer or fodder of the batch and the
// pig of the work place, and while open the progress and the time left, each second.
class ShowLandDetailUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Image> seed_or_fry_Image, fertilizerImage, roleImage;
    engine::Ref<engine::Text> seed_or_fry_Text, fertilizerText, roleText, harvestTime;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> closeButton;

    int landID = 0, seed_or_fry_ID = 0, fertilizerID = 0, roleID = 0;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    void Refresh();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Run(NoticeEnum id, engine::Args& args);
};
