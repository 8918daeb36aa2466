#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

// The domestic ad network's SDK with its mediation layer, as AdCSJModule calls it. The phone
// build links the network's SDK; the desktop has none, so Current() is a stand-in driven by the
// settings object services.ads (every key optional):
//   "fill"         "yes": every load delivers an ad; "no": every load answers with an error
//                  (code 20001, "no fill"); "silent" (default, the desktop has no ad network): a
//                  load never answers.
//   "load_seconds" real seconds until a load answers (default 0.5).
//   "show"         "reward" (default): the reward arrives, then the ad closes; "skip": the ad
//                  closes without a reward; "error": a video error, then the close; "silent":
//                  the ad never closes.
//   "show_seconds" real seconds an ad plays (default 1).
//   "init"         "ok" (default) or "fail": the answer of the SDK start.
// Every answer comes on the main thread, from a routine of the component that asked (so it
// stops with that component). Tests may install a network of their own.
namespace DomesticAds {

// The SDK's rewarded-video object.
struct RewardVideoAd {
    std::string codeId;
    int serial = 0;  // the stand-in's own count of delivered ads
    bool disposed = false;
    void Dispose() { disposed = true; }
};
using AdPtr = std::shared_ptr<RewardVideoAd>;

// The SDK configuration of the start.
struct SdkConfig {
    std::string appId, appName;
    int themeStatus = 0;
    bool allowShowNotify = true, debug = true, supportMultiProcess = false, useMediation = true;
    std::vector<int> directDownloadNetworkType;
    std::string mediationConfig;  // the enciphered local configuration, handed on as it is
    // Privacy.
    bool canUseWifiState = true, canUseLocation = false, appList = true, canUsePhoneState = false,
         canUseWriteExternal = true, canUseAndroidId = true;
    double latitude = 0, longitude = 0;
    bool canUseOaid = false, programmaticRecommend = false, limitPersonalAds = false;
};

// One rewarded-video slot request.
struct AdSlot {
    std::string codeId;
    std::string userId;
    int orientation = 0;
    std::string rewardName;
    int rewardAmount = 0;
    std::string mediaExtra;
    std::map<std::string, std::string> mediationExtras;
    std::string scenarioId;
    bool bidNotify = false, useSurfaceView = true;
};

class LoadListener {
  public:
    virtual ~LoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(AdPtr ad) = 0;
    virtual void OnRewardVideoCached() {}
    virtual void OnRewardVideoCached(AdPtr) {}
};

class InteractionListener {
  public:
    virtual ~InteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoError() {}
    virtual void OnRewardArrived(bool valid, int type, const std::string& extra) {
        (void)valid, (void)type, (void)extra;
    }
    virtual void OnVideoSkip() {}
};

class Network {
  public:
    using InitDone = std::function<void(bool success, const std::string& message)>;
    virtual ~Network() = default;
    virtual void Init(engine::Component& runner, const SdkConfig& config, InitDone done) = 0;
    virtual void LoadRewardVideoAd(engine::Component& runner, const AdSlot& slot,
                                   std::shared_ptr<LoadListener> listener) = 0;
    virtual void ShowRewardVideoAd(engine::Component& runner, AdPtr ad,
                                   std::shared_ptr<InteractionListener> listener) = 0;
};

// The network in use: an installed one, else the settings' stand-in.
Network& Current();
// Installs a network (tests); an empty pointer goes back to the stand-in.
void Install(std::unique_ptr<Network> network);

}  // namespace DomesticAds
