#pragma once
#include <string>

#include "tables/Module.h"

// The domestic build's entry point to rewarded ads, a module of the registry. This form holds
// the start of the ad service and the user id; the requests and results come with the ad
// service.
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

    int InitCount() const { return initCount; }
    const std::string& UserID() const { return userID; }

  private:
    int initCount = 0;
    std::string userID;
};
