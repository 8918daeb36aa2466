#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The start window UI_Start: the gate between the start-up screens and the game. It shows the
// login block of the build flavour (the domestic login platform's, or the overseas one with
// the device-id login), an age-rating button and, with developer inputs on, the test-account
// button. Every way of logging in ends in LOGINSUCCESS [user id], and the window's own listener
// turns it into the start of the game:
//   "LoginSucess", "登陆成功！用户ID:<id>"; GameAnalyticsModule.SetUser, AccountModule.SetUserID,
//   GameAdModule.SetUserID; LOGICMODULELOADSTRUCT, STOPAUDIOSOURCE [1], GAMESTART;
//   RootModule_Extern.InitModules; FRAME_DEL [UI_Start].
// No player-state module is touched before SetUserID.
//
// With developer inputs on, a press of D while the window is open wipes every saved entry
// (every user's state and the global settings) and reloads the game.
class StartUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> taptap;
    engine::Ref<engine::GameObject> overSeas;
    engine::Ref<engine::Button> overSeasButton;
    engine::Ref<engine::Button> testButton;
    engine::Ref<engine::Button> ageTipsButton;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void LoginSuccess(NoticeEnum id, engine::Args& args);
};
