#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

// The game platform's login SDK and its minors' play-time (anti-addiction) kit, as TapTapSDK and
// TapTapScene call them. The phone build links the platform's SDK; the desktop has none, so this
// is a stand-in driven by the settings object services.login (every key optional):
//   "stored_login"  a login is stored on the device when the game starts (default false)
//   "login"         the interactive login: "ok" (default), "cancel" or "fail"
//   "open_id", "union_id"   the player's profile (defaults "desktop-open-id", "desktop-union-id")
//   "profile", "fetch"      the cached profile and the server fetch: "ok" (default) or "fail"
//   "check_code"    the kit's answer to a check (default 500, a pass)
//   "answer_seconds" real seconds every answer takes (default 0.2)
// Answers come on the main thread, from routines of the component that asked. The stored login
// lives as long as the process, like the platform's own storage does for the game.
namespace LoginPlatform {

struct Profile {
    std::string openid;
    std::string unionid;
};

using Done = std::function<void(bool ok, const std::string& error)>;
using ProfileDone = std::function<void(std::optional<Profile> profile, const std::string& error)>;
using KitCallback = std::function<void(int code, const std::string& message)>;

struct KitConfig {
    std::string gameId;
    bool useAgeRange = false;
    bool showSwitchAccount = true;
};

void Init(const std::string& clientId);
void Login(engine::Component& runner, Done done);
void GetAccessToken(engine::Component& runner, Done done);
void GetCachedProfile(engine::Component& runner, ProfileDone done);
void FetchProfile(engine::Component& runner, ProfileDone done);
void Logout();
bool HasStoredLogin();

void KitInit(const KitConfig& config);
void KitSetCallback(KitCallback callback);
void KitStartup(engine::Component& runner, const std::string& userIdentifier);
// The kit reports a change of the player's status on its own (as the platform does during play).
void KitReport(int code, const std::string& message = {});

// How often each was called in this process (tests).
int InitCount();
int KitStartupCount();
// A new process: nothing stored, nothing initialised.
void Reset();

}  // namespace LoginPlatform
