#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeEnum.h"

// The animation of the HUD's task button: it runs ("taskbutton" state) while some task waits to
// be claimed and is idle otherwise, following SETTASKBUTTONSTATE [bool].
class TaskButton : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::Animator> anim;

    static constexpr const char* kRunState = "taskbutton";

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetTaskButtonState(NoticeEnum id, engine::Args& args);
};
