#pragma once

class iAd;
class iAnalytics;

// The service map: the rewarded-ad service (the domestic ad module) and the analytics
// forwarder. Each read asks the module registry, so the first read creates the module.
class SDKMap {
  public:
    static iAd& Ad();
    static iAnalytics& Analytics();
};
