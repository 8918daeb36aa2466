#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/GameSettings.h"
#include "services/AdCSJModule.h"
#include "services/GameAdModule.h"
#include "tests/services/AdNetworkFake.h"
#include "tests/support/GameTest.h"

namespace {

using services_test::FakeAdNetwork;

// The game's ad entry point over the domestic module and a network answered by hand.
class GameAdModuleTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        GameSettings::Current().Set("flavour", "taptap");
        script_ = FakeAdNetwork::Install();
    }
    void TearDown() override {
        DomesticAds::Install(nullptr);
        GameTest::TearDown();
    }
    GameAdModule& Ads() { return GameAdModule::Instance(); }
    // The running waterfall delivers an ad.
    void Fill() {
        Ads();  // made on first use: its waterfall asks for the first level
        script_->loads.back().listener->OnRewardVideoAdLoad(FakeAdNetwork::Ad("slot"));
    }
    // The last show ends: with a valid reward or without.
    void EndShow(bool rewarded) {
        if (rewarded) script_->shows.back().listener->OnRewardArrived(true, 0, "");
        script_->shows.back().listener->OnAdClose();
    }
    // Asks for an ad and writes down its results.
    void Ask(AdReason reason = AdReason::SchoolTime) {
        Ads().CheckAndShow(
            reason, "", [this](AdReason r, bool ok) { results_.emplace_back(r, ok); }, [] {});
    }

    std::shared_ptr<FakeAdNetwork::Script> script_;
    std::vector<std::pair<AdReason, bool>> results_;
};

TEST_F(GameAdModuleTest, WithNoAdLoadedTheRewardIsGrantedBeforeTheCallReturns) {
    Ask(AdReason::StoreDiamond);
    EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::StoreDiamond, true}}));
    EXPECT_FALSE(Ads().adPlaying);
    EXPECT_TRUE(script_->shows.empty());
}

TEST_F(GameAdModuleTest, AShowDeliversItsOneResultThreeFramesAfterItsEvent) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded);
        results_.clear();
        Fill();
        Ask();
        EXPECT_TRUE(Ads().adPlaying);
        EndShow(rewarded);
        EXPECT_FALSE(Ads().adPlaying);
        StepFrames(2);
        EXPECT_TRUE(results_.empty());
        StepFrames(1);
        EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::SchoolTime, rewarded}}));
        // A duplicated event of the same show finds no request.
        Ads().Callback(AdEvent::onShowSuccess, std::to_string(script_->shows.size()));
        StepFrames(5);
        EXPECT_EQ(results_.size(), 1u);
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameAdModuleTest, EventsOtherThanTheShowResultsAreOnlyLogged) {
    Fill();
    Ask();
    for (AdEvent e : {AdEvent::onShow, AdEvent::onClick, AdEvent::onLoadSuccess})
        Ads().Callback(e, "1");
    StepFrames(5);
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(Ads().adPlaying);
    EXPECT_TRUE(Logs().Contains("GameAdModule Callback onClick1"));
}

// A lost show is ended when the player comes back: its request gets false, the time scale of
// before the show returns, and the lost show's late event cannot reach the next request.
TEST_F(GameAdModuleTest, RegainingFocusEndsALostShowWithItsOneResult) {
    engine::Time::SetTimeScale(0.5);
    Fill();
    Ask();
    engine::Time::SetTimeScale(0);  // something stopped the game while the ad played
    engine().SendApplicationFocus(false);
    engine().SendApplicationFocus(true);
    StepSeconds(0.4);
    EXPECT_TRUE(Ads().adPlaying);
    EXPECT_TRUE(results_.empty());
    StepSeconds(0.2);
    EXPECT_FALSE(Ads().adPlaying);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5);
    EXPECT_EQ(results_, (std::vector<std::pair<AdReason, bool>>{{AdReason::SchoolTime, false}}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning,
                                "[AdDebug] 玩家已切回游戏，但回调丢失，触发终极生命周期清理"));

    // The next request; then the first show's close arrives at last.
    Fill();
    Ask(AdReason::TradeTime);
    script_->shows[0].listener->OnRewardArrived(true, 0, "");
    script_->shows[0].listener->OnAdClose();
    StepFrames(5);
    EXPECT_EQ(results_.size(), 1u) << "the abandoned show's result goes nowhere";
    EndShow(true);
    StepFrames(3);
    ASSERT_EQ(results_.size(), 2u);
    EXPECT_EQ(results_[1], std::make_pair(AdReason::TradeTime, true));

    // Focus with no ad playing changes nothing.
    engine::Time::SetTimeScale(0.25);
    engine().SendApplicationFocus(true);
    StepSeconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.25);
    EXPECT_EQ(results_.size(), 2u);
}

}  // namespace
