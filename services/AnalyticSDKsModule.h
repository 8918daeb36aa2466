#pragma once
#include <string>
#include <vector>

#include "services/iAnalytics.h"
#include "tables/Module.h"

// The forwarder to two analytics services: the first knows the device and tracks automatically,
// the second knows the account. Reached only through SDKMap::Analytics, which nothing in the
// game reads, so it never runs in play. The desktop has no analytics services: each stand-in
// keeps what it was told in memory (Sent), and nothing leaves the machine.
class AnalyticSDKsModule : public KoroFramework::Module<AnalyticSDKsModule>, public iAnalytics {
  public:
    // One thing told to a stand-in: which service (1 or 2), what, and the event's name or id.
    struct Sent {
        int service = 0;
        std::string what;
        std::string name;
        Properties properties;
    };
    // The automatic-tracking event set the first service is switched on with.
    static constexpr int kAutoTrackEvents = 35;

    void Init() override {}
    void InitSDK() override;
    void SetUser(const std::string& userID) override;
    void SetListener(Listener) override {}
    void OnEvent(const std::string& eventname, const Properties& dict) override;
    void OnError(const std::string& eventname, const Properties& dict) override;
    void TimeEvent(const std::string&) override {}
    void SetProperty(UserDataOp, const Properties&) override {}
    void HaveGooglePlay(const std::function<void(bool)>&) {}

    const std::vector<Sent>& SentSoFar() const { return sent_; }

  private:
    void Tell(int service, std::string what, std::string name, const Properties& properties = {});
    std::vector<Sent> sent_;
};
