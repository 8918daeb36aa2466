#pragma once
#include <functional>
#include <string>

#include "state/AdReason.h"

// The events an ad service reports to its one listener. GameAdModule acts on onShowSuccess and
// onShowFailed only; the domestic ad module sends only those two.
enum class AdEvent : int {
    onInitSuccess = 0,
    onInitFailed = 1,
    onLoadSuccess = 2,
    onLoadFailed = 3,
    toShow = 4,
    onShow = 5,
    onShowSuccess = 6,
    onShowFailed = 7,
    onClick = 8,
    onClickData = 9,
    onClickImpressionData = 10,
};

const char* AdEventName(AdEvent event);
// The name of a reason ("SchoolTime"); its number for a value outside the list.
std::string AdReasonName(AdReason reason);

// The rewarded-ad service as the game sees it (SDKMap::Ad). Its events reach the listener on the
// main thread. The data text of a show event names the show it belongs to: the number of the
// ShowReward call it answers, counted from 1 (empty when the service does not number its shows).
class iAd {
  public:
    using Listener = std::function<void(AdEvent, const std::string&)>;

    virtual ~iAd() = default;
    virtual void InitSDK() = 0;
    virtual void SetUser(const std::string& userID) = 0;
    // The one listener of show events; a later call replaces it.
    virtual void SetListener(Listener listener) = 0;
    virtual bool Ready(int index) = 0;
    // Plays the loaded rewarded ad; index is the AdReason value.
    virtual void ShowReward(int index) = 0;
};
