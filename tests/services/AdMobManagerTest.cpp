/*
 * Plays rewarded ads through the manager against a simulated SDK and checks that a request is
 * answered once, with true for an earned reward and false otherwise. Each test describes the SDK's
 * behaviour in the settings, starts the manager, then steps the game clock past the load, the show
 * or the time-out. The answers gather in results_ through the callback from Recorder().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/GameSettings.h"
#include "services/AdMobManager.h"
#include "tests/support/GameTest.h"

namespace {

// The overseas manager in the scene, over the settings' stand-in of the ads SDK.
class AdMobManagerTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        AdMobManager::RegisterComponent();
    }
    AdMobManager& Start(nlohmann::json ads) {
        // The settings go in before InitSDK(), so the first load already follows them.
        GameSettings::Current().Set("services", {{"ads", std::move(ads)}});
        manager_ = &engine::GameObject::Create("Ads")->AddComponent<AdMobManager>();
        manager_->InitSDK();
        return *manager_;
    }
    AdCallback Recorder() {
        return [this](AdReason r, bool ok) { results_.emplace_back(r, ok); };
    }
    engine::Ref<AdMobManager> manager_;
    std::vector<std::pair<AdReason, bool>> results_;
};

TEST_F(AdMobManagerTest, ARewardThenTheCloseGiveExactlyOneTrueAndTheNextAdLoads) {
    AdMobManager& ads = Start({{"fill", "yes"}, {"load_seconds", 0.5}, {"show_seconds", 1}});
    EXPECT_FALSE(ads.IsAdReady()) << "the first load is still running";
    StepSeconds(0.7);
    ASSERT_TRUE(ads.IsAdReady());
    ads.ShowRewardAd(AdReason::DayCoin, Recorder());
    EXPECT_TRUE(ads.IsAdPlaying());
    EXPECT_FALSE(ads.IsAdReady()) << "a shown ad is used up";
    StepSeconds(1.1);
    EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::DayCoin, true}}));
    EXPECT_FALSE(ads.IsAdPlaying());
    EXPECT_TRUE(Logs().Contains("广告关闭"));
    StepSeconds(0.7);
    EXPECT_TRUE(ads.IsAdReady()) << "reloaded after the close";
    // Well past the 120 s time-out, which would add a second answer if it were still running after
    // the close.
    StepSeconds(200);
    EXPECT_EQ(results_.size(), 1u) << "no time-out after the end";
}

TEST_F(AdMobManagerTest, EveryRequestThatDoesNotEarnItsRewardGetsFalse) {
    struct Case {
        const char* show;
        double after;
    };
    // closed before the reward, failed to show, never ending (the 120 s time-out)
    for (Case c : {Case{"skip", 1.1}, Case{"error", 1.1}, Case{"silent", 120.2}}) {
        SCOPED_TRACE(c.show);
        results_.clear();
        AdMobManager& ads = Start({{"fill", "yes"}, {"load_seconds", 0}, {"show", c.show}});
        StepSeconds(0.1);
        ASSERT_TRUE(ads.IsAdReady());
        ads.ShowRewardAd(AdReason::StoreDiamond, Recorder());
        // Stops short of the expected end, then steps over it: 119.7 s and 120.3 s for the silent
        // ad, 0.6 s and 1.2 s for the others.
        StepSeconds(c.after - 0.5);
        EXPECT_TRUE(results_.empty());
        StepSeconds(0.6);
        EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::StoreDiamond, false}}));
        EXPECT_FALSE(ads.IsAdPlaying());
        // Removes this manager so that the next case starts with a new one and no leftover ad or
        // timer.
        engine::GameObject::DestroyImmediate(&ads.gameObject());
    }
}

TEST_F(AdMobManagerTest, ANewRequestEndsTheOneBeforeItWithFalse) {
    AdMobManager& ads = Start({{"fill", "yes"}, {"load_seconds", 0}, {"show_seconds", 1}});
    StepSeconds(0.1);
    ads.ShowRewardAd(AdReason::DayCoin, Recorder());
    ads.ShowRewardAd(AdReason::DayDiamond, Recorder());
    // Both answers arrive without a step of the clock: the first is cut off by the new request,
    // and the second finds the loaded ad used up.
    ASSERT_EQ(results_.size(), 2u);
    EXPECT_EQ(results_[0], std::make_pair(AdReason::DayCoin, false));
    EXPECT_EQ(results_[1], std::make_pair(AdReason::DayDiamond, false)) << "nothing loaded for the second";
    StepSeconds(2);
    EXPECT_EQ(results_.size(), 2u) << "the first ad's reward has no request left";
}

TEST_F(AdMobManagerTest, AFailedLoadIsRetriedAfterFiveSecondsAndAskingDoesNotStartASecondLoad) {
    AdMobManager& ads = Start({{"fill", "no"}, {"load_seconds", 0.2}});
    StepFrames(2);  // the SDK is up, the first load runs
    EXPECT_TRUE(ads.IsAdLoading());
    EXPECT_FALSE(ads.IsAdReady());
    // Asking while a load runs must not log that a reload begins.
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Warning, "广告未准备好，开始重新加载广告"));
    StepSeconds(0.25);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "激励广告加载失败：No fill."));
    EXPECT_FALSE(ads.IsAdLoading());
    // Changed before the retry, which then finds an ad.
    GameSettings::Current().Set("services", {{"ads", {{"fill", "yes"}, {"load_seconds", 0.2}}}});
    // The load fails after about 0.2 s and the retry comes 5 s later, at about 5.2 s. It takes
    // another 0.2 s, so this step ends while it is still loading.
    StepSeconds(5);
    EXPECT_TRUE(ads.IsAdLoading()) << "the retry";
    StepSeconds(0.3);
    EXPECT_TRUE(ads.IsAdReady());
}

}  // namespace
