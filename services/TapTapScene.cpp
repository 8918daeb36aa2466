/*
 * Drives the login buttons through one notice: the login steps broadcast a state, and
 * SetTapTapButtonState, registered while the component is enabled, turns it into visible buttons.
 * Start and a successful login both lead to StartAntiAddiction, which reads the cached profile and
 * passes its unionid to TapTapSDK; the answer comes back as the same notice. Continue leaves this
 * loop and broadcasts the openid instead. Callbacks that need the component hold a Ref to it and
 * test it, because the platform answers later.
 */
#include "services/TapTapScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "services/LoginPlatform.h"
#include "services/TapTapSDK.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

void Broadcast(TapTapState state) {
    NoticeTool::Broadcast(NoticeEnum::SETTAPTAPBUTTONSTATE, engine::Args{engine::Box(state)});
}

// An unset button is skipped, so the others still follow the state.
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void TapTapScene::OnEnable() {
    // OnDisable names the same object and method to take this registration back, so the two places
    // have to change together.
    NoticeTool::RegisterNotice(NoticeEnum::SETTAPTAPBUTTONSTATE,
                               NoticeCall(this, &TapTapScene::SetTapTapButtonState));
    PanelButtons::Rebind(taptapLoginButton, [this] { OnTapLoginButtonClick(); });
    PanelButtons::Rebind(loginOutButton, [this] { Logout(); });
    PanelButtons::Rebind(continueButton, [this] { Continue(); });
}

void TapTapScene::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::SETTAPTAPBUTTONSTATE,
                                 NoticeCall(this, &TapTapScene::SetTapTapButtonState));
}

void TapTapScene::SetTapTapButtonState(NoticeEnum, engine::Args& args) {
    const TapTapState state = engine::Arg<TapTapState>(args, 0);
    // Every button is set on each notice, so nothing of the previous state lingers: going from Yes
    // to NoLogin hides log out and continue and shows log in.
    Show(taptapLoginButton, state == TapTapState::NoLogin);
    Show(loginOutButton, state == TapTapState::NoAge18 || state == TapTapState::Yes);
    Show(continueButton, state == TapTapState::Yes);
}

void TapTapScene::Start() {
    // Comes before the token request because it sets up the platform and the kit's callback; once
    // hasInit is true the call does nothing.
    TapTapSDK::Instance().InitSDK();
    engine::Ref<TapTapScene> self(this);
    LoginPlatform::GetAccessToken(*this, [self](bool stored, const std::string&) {
        // An answer that finds the component gone ends here, before any broadcast or further
        // request.
        if (!self) return;
        if (!stored) {
            engine::Log::Info("当前未登录");
            Broadcast(TapTapState::NoLogin);
        } else if (TapTapSDK::Instance().hasCheckedAntiAddiction()) {
            Broadcast(TapTapState::Yes);
        } else {
            engine::Log::Info("开始合规认证检查");
            self->StartAntiAddiction();
        }
        // The profile is read and fetched once more; both answers are dropped.
        LoginPlatform::GetCachedProfile(
            *self, [self](std::optional<LoginPlatform::Profile> cached, const std::string& error) {
                if (!cached) {
                    engine::Log::Error("TapTapScene: " + error);
                    return;
                }
                // The failure above is logged even without the component; the fetch below needs it
                // as its runner.
                if (!self) return;
                LoginPlatform::FetchProfile(
                    *self, [](std::optional<LoginPlatform::Profile> fetched, const std::string& fetchError) {
                        if (!fetched) engine::Log::Error("TapTapScene: " + fetchError);
                    });
            });
    });
}

void TapTapScene::OnTapLoginButtonClick() {
    engine::Ref<TapTapScene> self(this);
    LoginPlatform::Login(*this, [self](bool ok, const std::string&) {
        if (ok) {
            // The check needs the component as its runner, so a login that outlives it starts
            // none.
            if (self) self->StartAntiAddiction();
            return;
        }
        Broadcast(TapTapState::NoLogin);
        engine::Log::Info("用户登录取消或错误");
    });
}

void TapTapScene::StartAntiAddiction() {
    engine::Ref<TapTapScene> self(this);
    LoginPlatform::GetCachedProfile(
        *this, [self](std::optional<LoginPlatform::Profile> profile, const std::string& error) {
            if (!profile) {
                engine::Log::Info("获取 Profile 信息出现异常：" + error);
                // Without a profile there is no unionid to check, so the login is dropped and the
                // player starts again from the login button.
                LoginPlatform::Logout();
                Broadcast(TapTapState::NoLogin);
                return;
            }
            if (self) TapTapSDK::Instance().StartAntiAddiction(*self, profile->unionid);
        });
}

void TapTapScene::Logout() {
    LoginPlatform::Logout();
    Broadcast(TapTapState::NoLogin);
}

void TapTapScene::Continue() {
    engine::Log::Info("CONTINUEBUTTONCLICK");
    // The callback captures nothing because it touches no member; the openid leaves through the
    // notice.
    LoginPlatform::FetchProfile(
        *this, [](std::optional<LoginPlatform::Profile> profile, const std::string& error) {
            if (!profile) {
                engine::Log::Error("TapTapScene: the profile cannot be fetched (" + error +
                                   "); press continue again");
                return;
            }
            engine::Log::Info("获取信息");
            engine::Log::Info("获取信息成功 id" + profile->openid);
            NoticeTool::Broadcast(NoticeEnum::LOGINSUCCESS, engine::Args{engine::Box(profile->openid)});
        });
}

void TapTapScene::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<TapTapScene>(
        "TapTapScene", {Field<TapTapScene>("taptapLoginButton", &TapTapScene::taptapLoginButton),
                        Field<TapTapScene>("loginOutButton", &TapTapScene::loginOutButton),
                        Field<TapTapScene>("continueButton", &TapTapScene::continueButton)});
}
