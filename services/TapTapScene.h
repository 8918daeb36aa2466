#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/NoticeEnum.h"

// The domestic login block of the start window: its three buttons (log in, log out, continue)
// follow the login state of SETTAPTAPBUTTONSTATE [TapTapState]: log in only for NoLogin, log out
// for NoAge18 and Yes, continue only for Yes. When it first runs it starts the login platform
// and, with a stored login, the play-time check (or Yes at once when a check passed earlier in
// this process); the continue button hands the open id of the freshly fetched profile to the
// start window through LOGINSUCCESS [open id]. A failed step is logged and leaves the buttons.
class TapTapScene : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Button> taptapLoginButton, loginOutButton, continueButton;

    void SetTapTapButtonState(NoticeEnum id, engine::Args& args);
    void OnTapLoginButtonClick();
    void StartAntiAddiction();
    void Logout();
    void Continue();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
