/*
 * Checks how the domestic module works through its list of ad levels, and how it starts the
 * network and shows an ad. The first call of Ads() makes the module and sends the first request,
 * so the settings and the fake network must be in place before it. From then on the test plays the
 * network: it answers the listeners kept in script_, or lets time run out, and looks at the next
 * request, the module's flags and the log. A level's error or time-out leads to the next level, an
 * ad ends the run, and the close of a show begins a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameSettings.h"
#include "services/AdCSJModule.h"
#include "services/GameAdModule.h"
#include "tests/services/AdNetworkFake.h"
#include "tests/support/GameTest.h"

namespace {

using services_test::FakeAdNetwork;

// The domestic ad module over a network the test answers by hand, with ten numbered slot ids.
class AdWaterfallTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        GameSettings::Current().Set("flavour", "taptap");
        nlohmann::json ids = nlohmann::json::array();
        // The last digit is the level number less one: level 1 gets 900000000 and level 10 gets
        // 900000009.
        for (int i = 1; i <= 10; ++i)
            ids.push_back("90000000" + std::to_string(i - 1));
        GameSettings::Current().Set("secrets", {{"ad_level_slot_ids", ids}});
        script_ = FakeAdNetwork::Install();
    }
    void TearDown() override {
        DomesticAds::Install(nullptr);
        GameTest::TearDown();
    }
    // The module made by its first request: it has asked for the first level.
    AdCSJModule& Ads() { return AdCSJModule::Instance(); }
    // Needs at least one load, so Ads() comes first. The reference points into a vector that grows
    // with the next request, so use it at once and do not keep it.
    FakeAdNetwork::Load& LastLoad() { return script_->loads.back(); }

    std::shared_ptr<FakeAdNetwork::Script> script_;
};

TEST_F(AdWaterfallTest, LevelsAreTriedInOrderUntilOneDeliversAndReadinessWaitsForIt) {
    AdCSJModule& ads = Ads();
    ASSERT_EQ(script_->loads.size(), 1u);
    EXPECT_EQ(script_->loads[0].slot.codeId, "900000000");
    EXPECT_EQ(script_->loads[0].slot.rewardName, "银币");
    EXPECT_FALSE(ads.IsRewardReady());
    // The next level is asked for inside this call; no time is stepped before the check.
    script_->loads[0].listener->OnError(40001, "no fill");
    ASSERT_EQ(script_->loads.size(), 2u) << "the second level at once";
    EXPECT_EQ(script_->loads[1].slot.codeId, "900000001");
    EXPECT_FALSE(ads.IsRewardReady());
    LastLoad().listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("900000001"));
    EXPECT_TRUE(ads.IsRewardReady());
    EXPECT_TRUE(ads.loaded);
    EXPECT_FALSE(ads.loading);
    EXPECT_FALSE(ads.waterfallManager->IsLoading());
    // The log counts levels from 1, so level 2 here is the load at index 1.
    EXPECT_TRUE(Logs().Contains("[Waterfall] 层级2[广告-1000]加载成功, 耗时:"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning,
                                "[Waterfall] 层级1[广告-2000]失败: code=40001, msg=no fill"));
}

TEST_F(AdWaterfallTest, ALevelAnsweringAfterItsTimeOutChangesNothing) {
    AdCSJModule& ads = Ads();
    // 3.4 s stays just under the 3.5 s limit; the 0.2 s below brings it to 3.6 s and over.
    StepSeconds(3.4);
    EXPECT_EQ(script_->loads.size(), 1u);
    StepSeconds(0.2);
    ASSERT_EQ(script_->loads.size(), 2u) << "3.5 s of real time end the first level";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "[Waterfall] 层级1[广告-2000]超时(3.5s)"));
    // This is the first level's listener, answering while the second level is waiting.
    script_->loads[0].listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("late"));
    EXPECT_FALSE(ads.IsRewardReady()) << "the late ad is dropped";
    // The index counts from 0, so 1 is the second level, still running.
    EXPECT_EQ(ads.waterfallManager->currentLevelIndex, 1);
    // If this error counted, the module would give up level 2 and a third load would appear.
    script_->loads[0].listener->OnError(1, "late");
    EXPECT_EQ(script_->loads.size(), 2u) << "a late error does not skip the running level";
    // The late answers have not spoiled the running level: its own ad is still taken.
    script_->loads[1].listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("900000001"));
    EXPECT_TRUE(ads.IsRewardReady());
}

TEST_F(AdWaterfallTest, EveryLevelFailingEndsTheRunWithTheirLinesAndNoAd) {
    AdCSJModule& ads = Ads();
    // Each error brings a new request, so LastLoad() is another listener on every pass. The tenth
    // has no successor, which leaves ten loads.
    for (int i = 0; i < 10; ++i)
        LastLoad().listener->OnError(20001, "no fill");
    EXPECT_EQ(script_->loads.size(), 10u);
    EXPECT_FALSE(ads.IsRewardReady());
    EXPECT_FALSE(ads.loaded);
    EXPECT_FALSE(ads.loading);
    EXPECT_FALSE(ads.waterfallManager->IsLoading());
    // The closing error joins the levels' lines with a bar, so its first and last parts are looked
    // for separately.
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "[Waterfall] 所有层级均加载失败: 层级1[广告-2000]失败"));
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, " | 层级10[广告-保底]失败: code=20001, msg=no fill"));
    // Ten levels timing out at 3.5 s each would take 35 s, so 40 s would cover even a whole
    // further run.
    StepSeconds(40);
    EXPECT_EQ(script_->loads.size(), 10u) << "no retry by itself";
}

TEST_F(AdWaterfallTest, ARequestDuringARunIsIgnoredAndAnEmptyListFailsAtOnce) {
    AdCSJModule& ads = Ads();
    int calls = 0;
    // The run begun by Ads() is still unanswered, so this request is turned away without a load of
    // its own.
    ads.waterfallManager->StartLoad([&calls](bool, const std::string&) { ++calls; });
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "[Waterfall] 正在加载中，忽略重复请求"));
    EXPECT_EQ(script_->loads.size(), 1u);
    LastLoad().listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("900000000"));
    EXPECT_EQ(calls, 0) << "the ignored request's completion is never called";

    // A second manager on the same module, given no levels.
    AdWaterfallManager empty(ads);
    std::string message;
    // The message is read right after StartLoad, so the completion has to run inside the call.
    // Comparing it also catches a completion that never ran, which the check in the lambda could
    // not.
    empty.StartLoad([&](bool ok, const std::string& m) {
        EXPECT_FALSE(ok);
        message = m;
    });
    EXPECT_EQ(message, "Waterfall levels is empty");
}

TEST_F(AdWaterfallTest, TheStartPassesTheConfigurationAndLoadsAgainWhenItSucceeds) {
    AdCSJModule& ads = Ads();
    ads.InitSDK();
    ASSERT_EQ(script_->inits.size(), 1u);
    const DomesticAds::SdkConfig& config = script_->inits[0];
    EXPECT_EQ(config.directDownloadNetworkType, (std::vector<int>{4, 3, 5}));
    EXPECT_TRUE(config.useMediation);
    EXPECT_FALSE(config.canUseLocation);
    EXPECT_DOUBLE_EQ(config.latitude, 39.4);
    // Success asks for a load, but the first run is still waiting for its answer, so the number of
    // loads stays at 1.
    script_->initDone(true, "ok");
    EXPECT_TRUE(ads.inited);
    EXPECT_EQ(script_->loads.size(), 1u) << "the running run keeps going";
    // The fake keeps the completion, so it can be called again to see the refusal logged.
    script_->initDone(false, "refused");
    EXPECT_TRUE(Logs().Contains("[999]AdCSJModule sdk初始化结束：success: False, message: refused"));
}

// A show's close decides the result by the reward, and the next ad starts loading at once.
TEST_F(AdWaterfallTest, AClosedAdReportsItsRewardAndTheNextRunStarts) {
    AdCSJModule& ads = Ads();
    std::vector<std::pair<AdEvent, std::string>> events;
    ads.SetListener([&events](AdEvent e, const std::string& data) { events.emplace_back(e, data); });
    for (bool valid : {true, false}) {
        // On the second pass this answers the run that the first show's close began.
        LastLoad().listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("900000000"));
        ads.ShowReward(static_cast<int>(AdReason::SchoolTime));
        ASSERT_FALSE(script_->shows.empty());
        // Taken just before the close, so the one added load can only come from ending the show.
        const std::size_t loads = script_->loads.size();
        if (valid) script_->shows.back().listener->OnRewardArrived(true, 0, "");
        script_->shows.back().listener->OnAdClose();
        EXPECT_EQ(script_->loads.size(), loads + 1) << "a new run";
        EXPECT_FALSE(ads.IsRewardReady());
        // The script still shares the ad, so its flag can be read after the module has let go of
        // it.
        EXPECT_TRUE(script_->shows.back().ad->disposed);
    }
    ASSERT_EQ(events.size(), 2u);
    // The data is the show's number as text, counted from 1, and it goes up for failed shows as
    // well.
    EXPECT_EQ(events[0], std::make_pair(AdEvent::onShowSuccess, std::string("1")));
    EXPECT_EQ(events[1], std::make_pair(AdEvent::onShowFailed, std::string("2")));

    // The second close began a new run that nobody has answered, so there is no ad to show.
    ads.ShowReward(0);  // nothing is held: the show fails at once, numbered
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], std::make_pair(AdEvent::onShowFailed, std::string("3")));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error,
                                "[AdCSJModule] ShowReward 失败: rewardAd 为 null，跳过展示"));
}

}  // namespace

namespace {

TEST_F(AdWaterfallTest, TheOverseasBuildStartsNoDomesticNetwork) {
    // SetUp chose taptap; the change works because the module is not made until Ads() below. The
    // fake stays installed, so empty lists mean that the module asked it for nothing.
    GameSettings::Current().Set("flavour", "overseas");
    AdCSJModule& ads = Ads();
    ads.InitSDK();
    EXPECT_TRUE(script_->loads.empty());
    EXPECT_TRUE(script_->inits.empty());
    EXPECT_FALSE(ads.IsRewardReady());
}

}  // namespace
