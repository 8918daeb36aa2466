#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/FrameAniType.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The skip window UI_OpenAnim over the opening story. Its skip button (template field
// jumpButton) broadcasts JUMPOPENANIM, which ends the story at once, and closes the window;
// CLOSEOPENANIMUI closes it as well.
class OpenAnimUI : public KoroGame::KoroFrame {
  public:
    engine::Ref<engine::Button> jumpButton;

    // PLAYSOUND [5], then FRAME_DEL [own id].
    void Close();
    // Logs "完成动作类型" with the clip kind's name.
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnCloseNotice(NoticeEnum id, engine::Args& args);
};
