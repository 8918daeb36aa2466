/*
 * Plays rewarded ads with a simulated SDK whose answers come from settings, and turns each request
 * into one callback. The cycle is RequestRewardAd, OnAdLoaded, ShowRewardAd, then an earned,
 * closed or failed event, and the last two request the next ad. Two pieces of state keep late
 * events out: playing_ holds the serial of the ad on show, with 0 for none, and raction holds the
 * callback until OnAdCompleted takes it. Whichever ending comes first uses up the callback, so
 * later ones find nothing to call.
 */
#include "services/AdMobManager.h"

#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "services/ServiceSettings.h"
#include "services/iAd.h"

namespace {

constexpr const char* kService = "ads";
// The key under which the show timeout is scheduled and cancelled; both calls must use the same
// one.
constexpr const char* kTimeout = "AdMobManager.timeout";

}  // namespace

// The work is taken by value so that it lives in the routine across the wait. Negative delays from
// the settings count as 0.
engine::Routine AdMobManager::Later(double realSeconds, std::function<void()> work) {
    co_await engine::WaitRealSeconds{realSeconds < 0 ? 0 : realSeconds};
    work();
}

void AdMobManager::InitSDK() {
    ++initCount;
    StartRoutine(Later(0, [this] {
        engine::Log::Info("AdMob SDK 初始化成功");
        RequestRewardAd();
    }));
}

void AdMobManager::RequestRewardAd() {
    adUnitId = ServiceSettings::Secret("ad_unit_id");
    if (isAdLoading) return;
    isAdLoading = true;
    const std::string fill = ServiceSettings::Text(kService, "fill", "silent");
    // A silent service never answers, so isAdLoading stays set and later requests stop at the
    // check above. This is also the default without a setting.
    if (fill == "silent") return;
    const int serial = ++loads_;
    StartRoutine(Later(ServiceSettings::Number(kService, "load_seconds", 0.5), [this, fill, serial] {
        if (fill == "yes") {
            rewardedAd = std::make_shared<RewardedAd>();
            rewardedAd->serial = serial;
            RegisterAdEvents();
            OnAdLoaded(true, "");
        } else {
            OnAdLoaded(false, "No fill.");
        }
    }));
}

void AdMobManager::OnAdLoaded(bool success, const std::string& error) {
    // Cleared before the retry is scheduled, because RequestRewardAd returns at once while the
    // flag is set.
    isAdLoading = false;
    if (!success) {
        Invoke([this] { RequestRewardAd(); }, kRetrySeconds);
        engine::Log::Error("激励广告加载失败：" + error);
        return;
    }
    engine::Log::Info("激励广告加载成功");
}

// More than a query: without a showable ad and with no load running, it starts one. The answer is
// still false, since the load finishes later.
bool AdMobManager::IsAdReady() {
    if (rewardedAd && rewardedAd->CanShowAd()) return true;
    if (!isAdLoading) {
        engine::Log::Warning("广告未准备好，开始重新加载广告");
        RequestRewardAd();
    }
    return false;
}

void AdMobManager::ShowRewardAd(AdReason why, AdCallback onResult) {
    // A request that has not ended yet gets its one result before it is replaced.
    if (raction) OnAdCompleted(false);
    // Callback and reason are replaced only after the earlier request was answered, because
    // OnAdCompleted passes on the reason stored at that moment.
    raction = std::move(onResult);
    reason = why;
    if (skipAd) {
        engine::Log::Info("VIP 用户跳过广告，直接给予奖励");
        OnAdCompleted(true);
        return;
    }
    if (!IsAdReady()) {
        engine::Log::Warning("激励广告未准备好");
        OnAdCompleted(false);
        return;
    }
    isAdPlaying = true;
    StartAdTimeout(kShowTimeoutSeconds);
    // From here CanShowAd is false, so the same ad cannot be shown twice.
    rewardedAd->shown = true;
    const int serial = playing_ = rewardedAd->serial;
    const std::string show = ServiceSettings::Text(kService, "show", "reward");
    // The routine keeps its own hold on the ad, so its events can still be raised if rewardedAd is
    // replaced meanwhile.
    std::shared_ptr<RewardedAd> ad = rewardedAd;
    if (ad->OnAdImpressionRecorded) ad->OnAdImpressionRecorded();
    // No event will follow, so the show ends by the timeout or by a newer request.
    if (show == "silent") return;
    StartRoutine(Later(ServiceSettings::Number(kService, "show_seconds", 1), [this, show, serial, ad] {
        // The reward goes before the close: it uses up the callback, so the close that follows
        // reports no failure. With "skip" only the close comes and the result is false.
        if (show == "reward") HandleRewardEarned(serial);
        if (show == "reward" || show == "skip") {
            if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
        } else if (ad->OnAdFullScreenContentFailed) {
            ad->OnAdFullScreenContentFailed("The ad failed to show.");
        }
    }));
}

void AdMobManager::RegisterAdEvents() {
    if (!rewardedAd) return;
    RewardedAd& ad = *rewardedAd;
    const int serial = ad.serial;
    ad.OnAdFullScreenContentClosed = nullptr;
    ad.OnAdFullScreenContentFailed = nullptr;
    ad.OnAdClicked = nullptr;
    ad.OnAdImpressionRecorded = nullptr;
    // The handlers capture the serial and not the shared pointer; an ad holding a pointer to
    // itself would never be freed.
    ad.OnAdFullScreenContentClosed = [this, serial] { HandleAdClosed(serial); };
    ad.OnAdFullScreenContentFailed = [this, serial](const std::string& error) {
        HandleAdFailed(serial, error);
    };
    ad.OnAdClicked = [this] { HandleAdClicked(); };
    ad.OnAdImpressionRecorded = [this] { HandleAdImpressionRecorded(); };
}

void AdMobManager::HandleAdClicked() {
    engine::Log::Info("广告被点击");
}

void AdMobManager::HandleAdImpressionRecorded() {
    engine::Log::Info("广告展示记录");
}

void AdMobManager::HandleRewardEarned(int serial) {
    // After a timeout playing_ is 0, so a late reward of ad 4, say, is ignored. When the reward
    // counts, playing_ stays set so that the close still passes its own check and requests the
    // next ad.
    if (serial != playing_) return;
    engine::Log::Info(engine::NumberText::Format("用户观看广告完成，获得奖励：{0} {1}", 1, "reward"));
    OnAdCompleted(true);
    StopAdTimeout();
    isAdPlaying = false;
}

void AdMobManager::HandleAdClosed(int serial) {
    engine::Log::Info("广告关闭");
    if (serial != playing_) return;
    StopAdTimeout();
    isAdPlaying = false;
    playing_ = 0;
    if (raction) OnAdCompleted(false);  // closed before its reward
    RequestRewardAd();
}

void AdMobManager::HandleAdFailed(int serial, const std::string& error) {
    engine::Log::Error("广告展示失败：" + error);
    if (serial != playing_) return;
    StopAdTimeout();
    isAdPlaying = false;
    // Cleared before the callback runs, so a second ending of this ad is ignored.
    playing_ = 0;
    if (raction) OnAdCompleted(false);
    RequestRewardAd();
}

void AdMobManager::OnAdCompleted(bool success) {
    // The callback is moved out and the member emptied before the call, so a callback that makes a
    // new request does not find its own old entry pending.
    AdCallback done = std::move(raction);
    raction = nullptr;
    if (success)
        engine::Log::Info("广告播放成功，广告理由：" + AdReasonName(reason));
    else
        engine::Log::Warning("广告未成功播放，广告理由：" + AdReasonName(reason));
    isAdPlaying = false;
    if (done) done(reason, success);
}

void AdMobManager::StartAdTimeout(double seconds) {
    // Cancelling first leaves at most one timeout pending, that of the newest show.
    StopAdTimeout();
    Invoke(
        kTimeout,
        [this] {
            if (!isAdPlaying) return;
            engine::Log::Warning("广告播放超时，强制结束");
            isAdPlaying = false;
            // Events of this ad that arrive after the timeout no longer match and are ignored.
            playing_ = 0;
            OnAdCompleted(false);
        },
        seconds);
}

void AdMobManager::StopAdTimeout() {
    CancelInvoke(kTimeout);
}

void AdMobManager::RegisterComponent() {
    engine::ComponentRegistry::Register<AdMobManager>("AdMobManager");
}
