#pragma once
#include <string>

#include "engine/Component.h"

// The login state the domestic login block shows, the argument of SETTAPTAPBUTTONSTATE.
enum class TapTapState : int { NoLogin = 0, NoAge18 = 1, Yes = 2 };

// The wrapper of the login platform's SDK and its minors' play-time kit (LoginPlatform): one
// object per process, made on first use (thread-safe), that survives game reloads. It starts the
// SDK and the kit once and turns the kit's result codes into the login state:
//   500 a pass: hasCheckedAntiAddiction, then Yes
//   1000, 1001, 9002: logged out of the SDK, then NoLogin
//   1100: NoLogin, the SDK login stays
//   1200: nothing; any other code: "其他可选回调"
// The client id is the setting secrets.login_client_id.
class TapTapSDK {
  public:
    static TapTapSDK& Instance();

    void InitSDK();
    // Starts a check of the kit for the player's union id (hasCheckedAntiAddiction goes false);
    // its answer comes through a routine of `runner`.
    void StartAntiAddiction(engine::Component& runner, const std::string& userIdentifier);
    void AntiAddictionCallback(int code, const std::string& message);

    bool hasInit() const { return hasInit_; }
    bool hasCheckedAntiAddiction() const { return hasChecked_; }

    // A new process (tests): the wrapper and the platform's stand-in start over.
    static void Reset();

  private:
    TapTapSDK() = default;
    bool hasInit_ = false;
    bool hasChecked_ = false;
};
