/*
 * Tests how the login block's buttons follow the login platform and the age-check kit. A stored or
 * new login leads to a profile read, then to the kit's check, and the kit's code decides which
 * buttons show and whether the login is kept. Answers arrive after a delay, so tests alternate
 * between acting and stepping time. The SDK outlives a block, which is why it is reset around each
 * test and why the reload test can build a second block on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/GameSettings.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "services/LoginPlatform.h"
#include "services/TapTapSDK.h"
#include "services/TapTapScene.h"
#include "tests/support/GameTest.h"

namespace {

using KoroFramework::NoticeTool;

// The domestic login block made in code (its three buttons), over the settings' stand-in of
// the login platform; every test is a new process for the platform.
class TapTapLoginTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The SDK's state is static, so without a reset here and in TearDown a check passed in one
        // test would carry over into the next.
        TapTapSDK::Reset();
        Record(NoticeEnum::LOGINSUCCESS);
    }
    void TearDown() override {
        TapTapSDK::Reset();
        GameTest::TearDown();
    }
    // Takes the block by value because it adds the answer delay to it.
    static void Platform(nlohmann::json login) {
        login["answer_seconds"] = 0.15;
        GameSettings::Current().Set("services", {{"login", login}});
    }
    // A start window's block: made, started, its first answers given.
    TapTapScene& Block() {
        auto object = engine::GameObject::Create("TapTap");
        auto button = [&object](const char* name) {
            auto child = engine::GameObject::Create(name);
            child->SetParent(object.Get());
            return engine::Ref<engine::Button>(&child->AddComponent<engine::Button>());
        };
        // Each call replaces these three references, so Buttons() describes the newest block.
        login_ = button("Login");
        logout_ = button("Logout");
        continue_ = button("Continue");
        TapTapScene& scene = object->AddComponent<TapTapScene>();
        scene.taptapLoginButton = login_;
        scene.loginOutButton = logout_;
        scene.continueButton = continue_;
        scene.gameObject().SetActive(false);
        scene.gameObject().SetActive(true);  // binds with the fields set
        return scene;
    }
    // Which buttons show: login, logout, continue.
    std::string Buttons() const {
        return std::string(login_->gameObject().ActiveSelf() ? "L" : "-") +
               (logout_->gameObject().ActiveSelf() ? "O" : "-") +
               (continue_->gameObject().ActiveSelf() ? "C" : "-");
    }
    // Twice the 0.15 s answer delay. A stored login followed by the kit's check takes longer than
    // one Wait, so tests that need the check's result wait twice.
    void Wait() { StepSeconds(0.3); }

    engine::Ref<engine::Button> login_, logout_, continue_;
};

TEST_F(TapTapLoginTest, TheButtonsFollowTheLoginState) {
    // Needed before the broadcasts, because the block is what listens for them.
    Block();
    const std::pair<TapTapState, const char*> cases[] = {
        {TapTapState::NoLogin, "L--"}, {TapTapState::NoAge18, "-O-"}, {TapTapState::Yes, "-OC"}};
    for (auto [state, shown] : cases) {
        NoticeTool::Broadcast(NoticeEnum::SETTAPTAPBUTTONSTATE, engine::Args{engine::Box(state)});
        EXPECT_EQ(Buttons(), shown) << static_cast<int>(state);
    }
}

TEST_F(TapTapLoginTest, WithoutAStoredLoginOnlyTheLoginButtonShowsAndCancellingKeepsIt) {
    Platform({{"login", "cancel"}});
    TapTapScene& block = Block();
    StepFrames(2);
    Wait();
    EXPECT_EQ(Buttons(), "L--");
    EXPECT_TRUE(Logs().Contains("当前未登录"));
    block.OnTapLoginButtonClick();
    Wait();
    EXPECT_EQ(Buttons(), "L--");
    EXPECT_TRUE(Logs().Contains("用户登录取消或错误"));
    // Without a login there is nobody to check, so the kit must not have been started.
    EXPECT_EQ(LoginPlatform::KitStartupCount(), 0);
}

TEST_F(TapTapLoginTest, AStoredLoginWaitsForTheCheckAndContinueSendsTheOpenId) {
    Platform({{"stored_login", true}, {"open_id", "open-7"}, {"union_id", "union-7"}});
    TapTapScene& block = Block();
    // What shows at first is not fixed by this test, only that it stays the same until the check
    // is answered.
    const std::string before = Buttons();
    StepFrames(2);
    Wait();
    EXPECT_EQ(Buttons(), before) << "no change until the kit answers";
    Wait();
    EXPECT_EQ(Buttons(), "-OC");
    EXPECT_TRUE(TapTapSDK::Instance().hasCheckedAntiAddiction());
    block.Continue();
    Wait();
    auto heard = Notices(NoticeEnum::LOGINSUCCESS);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(engine::Arg<std::string>(heard[0].args, 0), "open-7") << "the open id, never the union id";
}

TEST_F(TapTapLoginTest, TheKitsCodesDecideTheStateAndTheLogin) {
    Platform({{"stored_login", true}});
    TapTapScene& block = Block();
    StepFrames(2);
    Wait();
    Wait();
    ASSERT_EQ(Buttons(), "-OC");
    // KitReport delivers a code directly, so the buttons can be checked at once without a Wait.
    LoginPlatform::KitReport(1200);
    EXPECT_EQ(Buttons(), "-OC") << "1200 changes nothing";
    LoginPlatform::KitReport(1100);
    EXPECT_EQ(Buttons(), "L--");
    EXPECT_TRUE(LoginPlatform::HasStoredLogin()) << "1100 keeps the platform's login";
    // A code with no case of its own ends in the fallback, which only has to log it.
    LoginPlatform::KitReport(4242);
    EXPECT_TRUE(Logs().Contains("其他可选回调"));
    // Unlike 1100, these codes also drop the platform's login, so each turn has to log in and pass
    // the check again before the next code means anything.
    for (int code : {1000, 1001, 9002}) {
        block.OnTapLoginButtonClick();  // a new login and its check
        Wait();
        Wait();
        EXPECT_EQ(Buttons(), "-OC");
        LoginPlatform::KitReport(code);
        EXPECT_EQ(Buttons(), "L--") << code;
        EXPECT_FALSE(LoginPlatform::HasStoredLogin()) << code;
    }
}

TEST_F(TapTapLoginTest, AfterAReloadAPassedCheckShowsContinueAtOnceAndTheSdkStartsOnce) {
    Platform({{"stored_login", true}});
    engine::Ref<TapTapScene> first(&Block());
    StepFrames(2);
    Wait();
    Wait();
    ASSERT_EQ(LoginPlatform::KitStartupCount(), 1);
    // Removed before the second block is made, so only the new one can react. The SDK is not reset
    // in between, and it is what remembers the passed check.
    engine::GameObject::DestroyImmediate(&first->gameObject());
    Block();  // the start window of the reloaded game
    StepFrames(2);
    // One Wait is enough this time, as no new check has to be answered.
    Wait();
    EXPECT_EQ(Buttons(), "-OC");
    EXPECT_EQ(LoginPlatform::KitStartupCount(), 1) << "no new check";
    EXPECT_EQ(LoginPlatform::InitCount(), 1) << "InitSDK a second time does nothing";
}

TEST_F(TapTapLoginTest, AProfileThatCannotBeReadBeforeTheCheckLogsOut) {
    // The login is stored but its profile read fails. The profile comes before the kit, so the
    // startup count stays 0 and the stored login is dropped.
    Platform({{"stored_login", true}, {"profile", "fail"}});
    Block();
    StepFrames(2);
    Wait();
    Wait();
    EXPECT_EQ(Buttons(), "L--");
    EXPECT_FALSE(LoginPlatform::HasStoredLogin());
    EXPECT_EQ(LoginPlatform::KitStartupCount(), 0);
}

}  // namespace
