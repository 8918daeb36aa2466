/*
 * Plays the login, the ad gift and the real-name form by pressing the buttons of their windows,
 * with the services' behaviour fixed through settings. The order is the same in the three tests:
 * settings are written first, then the game is brought to its start window or home map, and then
 * time is stepped past the configured delays before the outcome is checked. The real-name test
 * differs in waiting on a network exchange, so it also lets real time pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/InputField.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "services/ADGiftUI.h"
#include "services/RealNameUI.h"
#include "services/TapTapSDK.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "tests/services/LocalTlsServer.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroGame::KoroFrame;

// Gives null both when no such window is open and when the last one in the list is of another
// type, so callers assert the result before using it.
template <typename T>
T* Window(KoroGame::KoroFrameManager& frames, FrameEnum id) {
    auto open = frames.GetFrames(id);
    return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
}

// The platform services in the shipped game, played through their windows' buttons.
class ServicesPlayTest : public StartRoadTest {
  protected:
    void SetUp() override {
        StartRoadTest::SetUp();
        // The SDK's state is reached through static calls and outlives a fixture, so it is reset
        // before and after a test to keep one login from leaking into the next.
        TapTapSDK::Reset();
    }
    void TearDown() override {
        TapTapSDK::Reset();
        StartRoadTest::TearDown();
    }
    static std::string Tr(const char* key) { return KoroGame::LanguageModule::Instance().GetLanguage(key); }
    // False for a path that does not exist as well as for an inactive object, so a negative check
    // alone does not prove that the object is there.
    bool Shown(const std::string& path) {
        engine::GameObject* object = engine().Find(path);
        return object && object->ActiveInHierarchy();
    }
};

// The domestic build: health advice, logo, then the start window's login block, which logs in
// through the login platform and its play-time check and starts the game with the open id.
TEST_F(ServicesPlayTest, TheDomesticLoginBlockLogsInThroughThePlatform) {
    SetFlavour("taptap");
    GameSettings::Current().Set("services",
                                {{"login", {{"answer_seconds", 0.3}, {"open_id", "tap-player-1"}}}});
    auto window = OffscreenWindow();
    LoadHome();
    // Stops as soon as the start window opens; after 900 frames without it the assertion below
    // reports the failure.
    for (int i = 0; i < 900 && !IsOpen(FrameEnum::UI_Start); ++i)
        StepFrames(1);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Start)) << ErrorText();
    const std::string block = "Canvas/Frames/layer04/UI_Start/TapTap/";
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(block + "TapTapLogin"));
    EXPECT_FALSE(Shown(block + "ContinueButton"));
    EXPECT_FALSE(Shown("Canvas/Frames/layer04/UI_Start/OverSeas"));
    Shoot(*window, "start-taptap-login");

    ASSERT_TRUE(PressButton(block + "TapTapLogin"));
    // Three waits of the configured 0.3 s make 0.9 s, which leaves 0.3 s to spare.
    StepSeconds(1.2);  // the login, the profile, the check
    EXPECT_FALSE(Shown(block + "TapTapLogin"));
    EXPECT_TRUE(Shown(block + "ContinueButton"));
    EXPECT_TRUE(Shown(block + "LogoutButton"));
    Shoot(*window, "start-taptap-continue");

    ASSERT_TRUE(PressButton(block + "ContinueButton"));
    StepSeconds(0.6);
    EXPECT_EQ(KoroGame::AccountModule::Instance().GetUserID(), "tap-player-1");
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Start));
}

// The daily gift and the speed-up dialog with a ready ad (overseas, the settings' stand-in).
TEST_F(ServicesPlayTest, TheDailyGiftPaysOutAfterTheAd) {
    GameSettings::Current().Set("services",
                                {{"ads", {{"fill", "yes"}, {"load_seconds", 0.3}, {"show_seconds", 1}}}});
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    // Read after the game has started, so that only later gains count against the gift.
    const int diamonds = KoroGame::ItemsModule::Instance().GetItemsCount(4);
    KoroFrame::ShowFrame(FrameEnum::UI_ADGift, 1);
    StepFrames(2);
    ADGiftUI* gift = Window<ADGiftUI>(Frames(), FrameEnum::UI_ADGift);
    ASSERT_TRUE(gift) << ErrorText();
    ASSERT_TRUE(gift->diamondButton->gameObject().ActiveInHierarchy());
    Shoot(*window, "ad-gift");
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ADGift/Panel/DiamondButton"));
    // Covers the ad's 1 s show time with 0.3 s left for the payout and the closing of the window.
    StepSeconds(1.3);
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(4), diamonds + ADGiftUI::kDiamonds);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ADGift));
    // Time passes before everything is hidden, so that the reward window is already up and cannot
    // open over the next dialog.
    StepSeconds(2);  // the reward window of the grant
    KoroFrame::HideAllFrame();
    StepSeconds(1);

    // A bare lambda has a closure type of its own, so both callbacks are converted to their
    // function types here. They do nothing because this ad is never played; only the dialog's
    // button is checked.
    KoroFrame::ShowFrame(FrameEnum::UI_ADCommon, AdReason::SchoolTime, AdCallback([](AdReason, bool) {}),
                         std::function<void()>([] {}), true, 3600);
    StepFrames(2);
    EXPECT_TRUE(Shown("Canvas/Frames/layer06/UI_ADCommon/Panel/AdButton"));
    Shoot(*window, "ad-common");
}

// The real-name form sends the logged-in player's check to the service (a local HTTPS server
// here) and says that it went through.
TEST_F(ServicesPlayTest, TheRealNameFormSendsTheCheck) {
    // Created before the settings because its address and CA file go into them. It gives the same
    // successful answer to whatever is sent.
    services_test::LocalTlsServer server(DataDir(), [](const services_test::TlsRequest&) {
        return services_test::LocalTlsServer::Reply{200, R"({"errcode":0})"};
    });
    GameSettings::Current().Set("services",
                                {{"real_name", {{"host", server.Url()}, {"ca_file", server.CaFile()}}}});
    GameSettings::Current().Set("secrets", {{"real_name_secret_key", "00112233445566778899aabbccddeeff"},
                                            {"real_name_app_id", "0123456789abcdef0123456789abcdef"},
                                            {"real_name_biz_id", "1234567890"}});
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5("p7");
    KoroFrame::ShowFrame(FrameEnum::UI_RealName);
    StepFrames(2);
    RealNameUI* form = Window<RealNameUI>(Frames(), FrameEnum::UI_RealName);
    ASSERT_TRUE(form) << ErrorText();
    Shoot(*window, "real-name-empty");
    form->nameInputField->SetText("张三");
    form->idCardInputField->SetText("11010519491231002X");
    ASSERT_TRUE(PressButton("Canvas/Frames/layer05/UI_RealName/Panel/ConfirmButton"));
    // Frames let the game go on while the sleep gives the exchange real time, at least 5 s over
    // 1000 rounds. If the form is still sending after that, the text check below fails.
    for (int i = 0; i < 1000 && form->Sending(); ++i) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(form->resultText->text, Tr("实名信息已提交")) << ErrorText();
    Shoot(*window, "real-name-sent");
    // One press must send exactly one check, however many frames passed while waiting.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_RealName)) << "the form stays";
}

}  // namespace
}  // namespace startroad
