#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"
#include "state/AdReason.h"

// The overseas build's rewarded ads: a scene singleton that the version manager starts at
// start-up. It keeps one rewarded ad loaded, reloads after every show, retries a failed load
// after 5 s and ends a show that has not finished after 120 s (game time both).
//
// Each show request gets exactly one result: true when the reward was earned; false when the ad
// was not ready, failed to show, was closed before its reward, ran out of time, or was replaced
// by a newer request before it ended.
//
// The desktop has no mobile ads SDK: a stand-in answers as the settings object services.ads says
// ("fill", "load_seconds", "show", "show_seconds", the keys of the domestic network's stand-in;
// here "error" is a failure to show). The ad unit is the setting secrets.ad_unit_id.
class AdMobManager : public Singleton<AdMobManager> {
  public:
    // The stand-in SDK's rewarded ad with its four events (full-screen content closed, full-screen
    // content failed with a message, clicked, impression recorded). The ad raises them; the
    // manager's handlers are bound to them by RegisterAdEvents.
    struct RewardedAd {
        int serial = 0;
        bool shown = false;
        bool CanShowAd() const { return !shown; }

        std::function<void()> OnAdFullScreenContentClosed;
        std::function<void(const std::string&)> OnAdFullScreenContentFailed;
        std::function<void()> OnAdClicked;
        std::function<void()> OnAdImpressionRecorded;
    };

    std::shared_ptr<RewardedAd> rewardedAd;
    AdReason reason = AdReason::SaveCheckpoint;
    AdCallback raction;  // the pending request's callback; empty when none
    std::string adUnitId;

    static constexpr double kRetrySeconds = 5;
    static constexpr double kShowTimeoutSeconds = 120;

    // Starts the ads SDK; when it is up, "AdMob SDK 初始化成功" and the first load.
    void InitSDK();
    // An ad is loaded and can be shown; otherwise (with no load running) "广告未准备好，开始重新加载广告"
    // and a new load.
    bool IsAdReady();
    void ShowRewardAd(AdReason why, AdCallback onResult);
    bool ReadyRewardOrSkip() { return IsAdReady() || skipAd; }

    bool SkipAd() const { return skipAd; }
    bool IsAdPlaying() const { return isAdPlaying; }
    bool IsAdLoading() const { return isAdLoading; }
    int InitCount() const { return initCount; }

    // Registers the component under "AdMobManager".
    static void RegisterComponent();

  private:
    void RequestRewardAd();
    void OnAdLoaded(bool success, const std::string& error);
    void OnAdCompleted(bool success);
    void StartAdTimeout(double seconds);
    void StopAdTimeout();
    // Binds the four handlers to the events of the current ad, each once: an earlier binding is
    // removed first.
    void RegisterAdEvents();
    void HandleRewardEarned(int serial);
    void HandleAdClosed(int serial);
    void HandleAdFailed(int serial, const std::string& error);
    // "广告被点击".
    void HandleAdClicked();
    // "广告展示记录".
    void HandleAdImpressionRecorded();
    engine::Routine Later(double realSeconds, std::function<void()> work);

    bool skipAd = false;
    bool isAdPlaying = false;
    bool isAdLoading = false;
    int initCount = 0;
    int loads_ = 0;
    int playing_ = 0;  // serial of the ad being shown
};
