#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The builder window UI_BuilderPattern, opened by the tab bar's build button: the beauty of the
// placed decorations and its stamina bonus, and the entries to the four edit modes. Build opens
// the build list (normal state only); decorate, remove decoration and move building enter their
// mode from the normal state and open the mode window UI_DecoratePattern.
class BuilderPatternUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Button> BuildButton, DecorationButton, RemoveDecorationButton, moveBuildingButton,
        closeButton;
    engine::Ref<engine::Text> beautyValueNowText, beautyAddPPText, beautyAddPPNextText;
    engine::Ref<engine::Slider> beautyAddPPNextSlider;
    engine::Ref<engine::GameObject> max;

    static constexpr int kActSound = 3;
    static constexpr int kCloseSound = 5;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    void EnterMode(NoticeEnum mode);
};
