#pragma once
#include "framework/Singleton.h"

// The overseas build's rewarded ads: a scene singleton that the version manager starts at
// start-up. This form holds the start only; loading and showing ads come with the ad service's
// stand-in.
class AdMobManager : public Singleton<AdMobManager> {
  public:
    // Starts the ads service. The desktop has no ad network to wait for, so the start completes
    // at once and logs "AdMob SDK 初始化成功".
    void InitSDK();
    // How many times InitSDK ran.
    int InitCount() const { return initCount; }

    // Registers the component under "AdMobManager".
    static void RegisterComponent();

  private:
    int initCount = 0;
};
