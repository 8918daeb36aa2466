#pragma once
#include <string>

#include "state/AdReason.h"
#include "tables/Module.h"

// The domestic build's entry point to rewarded ads, a module of the registry. This form holds
// the start of the ad service, the user id and the two questions the offer dialogs ask; the
// desktop has no ad network yet, so no rewarded ad is ever ready.
class GameAdModule : public KoroFramework::Module<GameAdModule> {
  public:
    // True while a rewarded ad is showing; read when the game returns from a pause.
    bool adPlaying = false;

    // Runs InitSDK; a failure is logged as "[GameAdModule] 初始化异常: " and its message.
    void Init() override;
    // Starts the ad service, between the log lines "[AdTrace-1] 即将调用 SDKMap.Ad.InitSDK()" and
    // "[AdTrace-1] SDKMap.Ad.InitSDK() 调用完成".
    void InitSDK();
    // The logged-in user's id for the ad service.
    void SetUserID(const std::string& id);

    // Whether a rewarded ad for the reason can be shown now.
    bool ReadyReward(AdReason reason) const;
    // Shows a rewarded ad for the reason and reports its one result to onResult. With no ad
    // ready the reward is granted at once: onResult gets true (the design grants a reward when
    // no ad can be shown). onFail is kept for a show that cannot start.
    void CheckAndShow(AdReason reason, const std::string& text, const AdCallback& onResult,
                      const std::function<void()>& onFail);

    int InitCount() const { return initCount; }
    const std::string& UserID() const { return userID; }

  private:
    int initCount = 0;
    std::string userID;
};
