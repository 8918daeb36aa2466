/*
 * Declares the calls an analytics service has to implement and the start-up outcomes it reports
 * through a listener. Properties and UserDataOp are aliases of GameAnalyticsModule's types, so
 * that module's values can be passed on without conversion.
 */
#pragma once
#include <functional>
#include <string>

#include "state/GameAnalyticsModule.h"

enum class AnalyticEvent : int { onInitSuccess = 0, onInitFailed = 1 };

// The analytics service as the game would see it (SDKMap::Analytics).
class iAnalytics {
  public:
    using Properties = GameAnalyticsModule::Properties;
    using UserDataOp = GameAnalyticsModule::UserDataOp;
    using Listener = std::function<void(AnalyticEvent, const std::string&)>;

    // Virtual so that deleting an implementation through an iAnalytics pointer runs its own
    // destructor.
    virtual ~iAnalytics() = default;
    virtual void InitSDK() = 0;
    virtual void SetUser(const std::string& userID) = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual void OnEvent(const std::string& eventname, const Properties& dict) = 0;
    virtual void OnError(const std::string& eventname, const Properties& dict) = 0;
    virtual void TimeEvent(const std::string& eventname) = 0;
    virtual void SetProperty(UserDataOp op, const Properties& properties) = 0;
};
