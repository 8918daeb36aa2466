#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameSettings.h"
#include "services/ADCommonUI.h"
#include "services/ADGiftUI.h"
#include "services/AdMobManager.h"
#include "services/GameAdModule.h"
#include "services/ServiceComponents.h"
#include "tests/services/AdNetworkFake.h"
#include "tests/ui/HudTest.h"

namespace hud {
namespace {

using services_test::FakeAdNetwork;

// The offer windows over a ready ad of each flavour: the overseas manager with the settings'
// stand-in, or the domestic module over a network answered by hand.
class AdOffersTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        RegisterServiceComponents();
        AdMobManager::RegisterComponent();
    }
    void TearDown() override {
        // Takes the fake out again, so that a later test does not reach this test's network.
        // Overseas tests run this too, though they installed none.
        DomesticAds::Install(nullptr);
        HudTest::TearDown();
    }
    // Overseas, an ad loaded; the stand-in shows it as `show` says for one second.
    void OverseasAdReady(const char* show = "reward") {
        // Both settings are written before the manager is created and started.
        GameSettings::Current().Set("flavour", "overseas");
        GameSettings::Current().Set("services",
                                    {{"ads", {{"fill", "yes"}, {"load_seconds", 0}, {"show", show}}}});
        GameObject::Create("Ads")->AddComponent<AdMobManager>().InitSDK();
        // With load_seconds at 0 this short step is enough for the load to finish.
        StepSeconds(0.1);
    }
    // Domestic, an ad loaded by the waterfall.
    void DomesticAdReady() {
        GameSettings::Current().Set("flavour", "taptap");
        script_ = FakeAdNetwork::Install();
        // The first use makes the module, which asks for an ad at once. The fake must be installed
        // by then, or loads would be empty and back() undefined.
        GameAdModule::Instance();
        script_->loads.back().listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("slot"));
    }
    // The reward has to come before the close, because the close settles the result. The result
    // follows some frames after that, so four frames are stepped before anything is checked.
    void EndDomesticShow(bool rewarded) {
        if (rewarded) script_->shows.back().listener->OnRewardArrived(true, 0, "");
        script_->shows.back().listener->OnAdClose();
        StepFrames(4);
    }
    ADCommonUI* OpenSpeedUp() {
        return Open<ADCommonUI>(Frame::UI_ADCommon, AdReason::SchoolTime,
                                AdCallback([this](AdReason r, bool ok) { results_.emplace_back(r, ok); }),
                                engine::Box(), true, 100);
    }

    std::shared_ptr<FakeAdNetwork::Script> script_;
    // One entry for each call of the callback, so an empty list means that it did not run, not
    // that it ran with false.
    std::vector<std::pair<AdReason, bool>> results_;
};

TEST_F(AdOffersTest, DomesticTheDialogWaitsForTheResultAndOnlyAWatchedAdActs) {
    DomesticAdReady();
    ADCommonUI* dialog = OpenSpeedUp();
    ASSERT_TRUE(dialog) << ErrorText();
    ASSERT_TRUE(dialog->adButton->gameObject().ActiveSelf());
    ASSERT_TRUE(Press(*dialog->adButton));
    // The press itself still counts as done; only the number of shows tells that the dialog
    // ignored it.
    ASSERT_TRUE(Press(*dialog->adButton)) << "a second press within the lock";
    EXPECT_EQ(script_->shows.size(), 1u) << "two presses within 0.5 s start one ad";
    EndDomesticShow(false);
    EXPECT_TRUE(results_.empty()) << "a failed show applies nothing";
    EXPECT_TRUE(manager_->HaveFrame(Frame::UI_ADCommon)) << "the dialog stays for another try";

    // The close of the first show has already asked for another ad. Without this answer the next
    // press would have nothing to show.
    script_->loads.back().listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("slot"));
    // 0.6 s is just past the 0.5 s press lock.
    StepSeconds(0.6);
    ASSERT_TRUE(Press(*dialog->adButton));
    EndDomesticShow(true);
    EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::SchoolTime, true}}));
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_ADCommon));
}

TEST_F(AdOffersTest, OverseasTheDialogClosesAtOnceAndTheSenderActsOnAWatchedAdOnly) {
    for (const char* show : {"reward", "skip"}) {
        SCOPED_TRACE(show);
        results_.clear();
        OverseasAdReady(show);
        ADCommonUI* dialog = OpenSpeedUp();
        ASSERT_TRUE(dialog) << ErrorText();
        ASSERT_TRUE(dialog->adButton->gameObject().ActiveSelf());
        ASSERT_TRUE(Press(*dialog->adButton));
        // The show lasts one second, so two frames later it is still running: the dialog is gone
        // while the result is still open.
        StepFrames(2);
        EXPECT_FALSE(manager_->HaveFrame(Frame::UI_ADCommon));
        EXPECT_TRUE(results_.empty());
        // Past the end of the one-second show, with 0.2 s to spare.
        StepSeconds(1.2);
        if (std::string(show) == "reward")
            EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::SchoolTime, true}}));
        else
            EXPECT_TRUE(results_.empty()) << "an ad closed before its reward applies nothing";
        // Each round makes its own Ads object, so the old one goes at once and the next round
        // finds only the manager with its own show setting.
        GameObject::DestroyImmediate(engine().Find("Ads"));
    }
}

TEST_F(AdOffersTest, TheDailyGiftGrantsItsVariantOnAWatchedAdAndNotesTheDay) {
    // num picks the window's variant, item and count are what it grants, and key is the saved mark
    // of the day. For example, num 1 shows the diamond button and adds kDiamonds of item 4.
    struct Case {
        int num;
        int item, count;
        const char* key;
    };
    for (Case c :
         {Case{1, 4, ADGiftUI::kDiamonds, "DAYDIAMONDSAVE"}, Case{0, 1, ADGiftUI::kCoins, "DAYCOINSAVE"}}) {
        SCOPED_TRACE(c.key);
        OverseasAdReady();
        // The grant is checked as a difference, so the amount held at the start does not matter.
        const int before = Items().GetItemsCount(c.item);
        ADGiftUI* gift = Open<ADGiftUI>(Frame::UI_ADGift, c.num);
        ASSERT_TRUE(gift) << ErrorText();
        engine::Button& shown = c.num == 1 ? *gift->diamondButton : *gift->coinButton;
        engine::Button& hidden = c.num == 1 ? *gift->coinButton : *gift->diamondButton;
        EXPECT_TRUE(shown.gameObject().ActiveSelf());
        EXPECT_FALSE(hidden.gameObject().ActiveSelf());
        EXPECT_FALSE(gift->noAdText->ActiveSelf());
        Record({NoticeEnum::CHECKDAYREWARD});
        ASSERT_TRUE(Press(shown));
        // The press alone must not use up the day; the mark is written only once the ad has been
        // watched.
        EXPECT_FALSE(IsSaved(c.key));
        StepSeconds(1.2);
        EXPECT_EQ(Items().GetItemsCount(c.item), before + c.count);
        EXPECT_TRUE(IsSaved(c.key));
        EXPECT_EQ(notices_, std::vector<std::string>{"CHECKDAYREWARD"});
        EXPECT_FALSE(manager_->HaveFrame(Frame::UI_ADGift));
        // The list keeps growing across rounds, and the next round expects exactly one notice.
        notices_.clear();
        GameObject::DestroyImmediate(engine().Find("Ads"));
        KoroGame::KoroFrame::HideAllFrame();  // the reward window of the grant
        StepSeconds(1);
    }
}

// No ad manager is set up here. Variant 1 would otherwise show its diamond button, so its absence
// comes from the missing ad.
TEST_F(AdOffersTest, TheDailyGiftWithoutAReadyAdLeavesOnlyTheCloseButton) {
    ADGiftUI* gift = Open<ADGiftUI>(Frame::UI_ADGift, 1);
    ASSERT_TRUE(gift) << ErrorText();
    EXPECT_FALSE(gift->diamondButton->gameObject().ActiveSelf());
    EXPECT_FALSE(gift->coinButton->gameObject().ActiveSelf());
    EXPECT_TRUE(gift->noAdText->ActiveSelf());
    EXPECT_TRUE(gift->closeButton->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace hud
