#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "services/iAd.h"
#include "state/AdReason.h"
#include "state/GameAnalyticsModule.h"
#include "tables/Module.h"

// The domestic build's one entry point to rewarded ads, a module of the registry. Every offer
// asks it whether an ad is ready and asks it to play one for a reason; it talks to the ad
// service only through SDKMap::Ad and turns the service's show events into one result per
// request, delivered three frames after the event.
//
// Each request gets exactly one result: the service numbers its shows and an event whose number
// is not the pending request's is dropped (a late answer of an abandoned show never reaches the
// next request). A show whose event is lost is ended when the application regains focus: half a
// second later, if the ad is still marked as playing, the request gets (reason, false) and the
// time scale in force before the show comes back.
class GameAdModule : public KoroFramework::Module<GameAdModule> {
  public:
    using Action = std::function<void()>;

    // True from a show's request until its event arrives or the focus check ends it; read when
    // the game returns from a pause.
    bool adPlaying = false;
    AdReason reason = AdReason::SaveCheckpoint;  // of the latest request
    std::string v_seq;                           // kept only
    bool skipad = false;                         // when set every request is granted at once; nothing sets it

    // Runs InitSDK; a failure is logged as "[GameAdModule] 初始化异常: " and its message.
    void Init() override;
    // Registers Callback as the ad service's listener and starts the service, between the log
    // lines "[AdTrace-1] 即将调用 SDKMap.Ad.InitSDK()" and "[AdTrace-1] SDKMap.Ad.InitSDK() 调用完成".
    void InitSDK();
    // The logged-in user's id for the ad service.
    void SetUserID(const std::string& id);

    // Whether an ad can be shown now (the domestic ad module's readiness).
    bool ReadyReward(AdReason reason);
    bool ReadyRewardOrSkip(AdReason) const { return true; }
    // The contract of every offer: with skipad or no ad ready, onResult(reason, true) at once
    // (the reward without an ad); otherwise the ad plays and onResult gets its one result later.
    // onNotReady is accepted and never called.
    void CheckAndShow(AdReason reason, const std::string& seq, const AdCallback& onResult,
                      const Action& onNotReady);
    void ShowRewardBasedVideo(AdReason reason, const std::string& seq, const AdCallback& onResult);
    // The ad service's listener.
    void Callback(AdEvent adevent, const std::string& data);
    // Ends a show whose event was lost: (reason, false) to the pending request, the time scale of
    // before the show back, adPlaying cleared.
    void ForceResetAdState();

    // The property set of an ad event for the analytics facade: "AdReason" (the reason's name),
    // "AdVendor" and "seq". Nothing calls it and it goes to no sink.
    static GameAnalyticsModule::Properties AdEventReport(AdEvent adevent, AdReason why,
                                                         const std::string& advendor, const std::string& seq,
                                                         const std::string& data);

    // Requests still waiting for their result.
    std::size_t Pending() const { return requests_.size(); }
    int InitCount() const { return initCount_; }
    const std::string& UserID() const { return userID_; }

  protected:
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

  private:
    struct Request {
        int show = 0;  // the number of the show it waits for
        AdReason reason = AdReason::SaveCheckpoint;
        AdCallback onResult;
        bool answered = false;  // its event came; the result is on its way
    };

    engine::Routine Resume(int show, bool result);
    engine::Routine FocusCheck();
    // Hands the result to the request of that show and forgets it; nothing when it is gone.
    void Deliver(int show, bool result);

    int initCount_ = 0;
    std::string userID_;
    int shows_ = 0;  // ShowReward calls made, the number of the latest show
    std::vector<Request> requests_;
    double scaleBeforeShow_ = 1;
};
