/*
 * Forwards start-up and check requests to LoginPlatform and turns the kit's numeric answers into
 * SETTAPTAPBUTTONSTATE broadcasts, so a caller learns the result from the notice, not from a
 * return value. InitSDK installs the callback that answers StartAntiAddiction, so it has to run
 * first.
 */
#include "services/TapTapSDK.h"

#include "engine/Box.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "services/LoginPlatform.h"
#include "services/ServiceSettings.h"

namespace {

void Broadcast(TapTapState state) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETTAPTAPBUTTONSTATE, engine::Args{engine::Box(state)});
}

}  // namespace

TapTapSDK& TapTapSDK::Instance() {
    static TapTapSDK instance;
    return instance;
}

void TapTapSDK::InitSDK() {
    if (hasInit_) return;
    const std::string clientId = ServiceSettings::Secret("login_client_id");
    LoginPlatform::Init(clientId);
    LoginPlatform::KitInit({clientId, false, true});
    LoginPlatform::KitSetCallback([](int code, const std::string& message) {
        TapTapSDK::Instance().AntiAddictionCallback(code, message);
    });
    engine::Log::Info("初始化TapTapSDK");
    // Set last, so an exception in the setup above leaves it false and a later call tries again.
    hasInit_ = true;
}

void TapTapSDK::StartAntiAddiction(engine::Component& runner, const std::string& userIdentifier) {
    // Cleared before the new check starts, so an earlier pass does not count for this player; code
    // 500 raises it again.
    hasChecked_ = false;
    LoginPlatform::KitStartup(runner, userIdentifier);
}

void TapTapSDK::AntiAddictionCallback(int code, const std::string&) {
    switch (code) {
        case 500:
            hasChecked_ = true;
            Broadcast(TapTapState::Yes);
            break;
        case 1000:
        case 1001:
        case 9002:
            LoginPlatform::Logout();
            Broadcast(TapTapState::NoLogin);
            break;
        case 1100:
            Broadcast(TapTapState::NoLogin);
            break;
        case 1200:
            break;
        default:
            engine::Log::Info("其他可选回调");
    }
}

void TapTapSDK::Reset() {
    Instance() = TapTapSDK();
    LoginPlatform::Reset();
}
