/*
 * Turns analytics calls into records appended in call order to one in-memory list, each tagged
 * with its service number; an event yields two records, for service 1 and then 2.
 */
#include "services/AnalyticSDKsModule.h"

#include "services/KoroExtern.h"

void AnalyticSDKsModule::Tell(int service, std::string what, std::string name, const Properties& properties) {
    sent_.push_back({service, std::move(what), std::move(name), properties});
}

void AnalyticSDKsModule::InitSDK() {
    Tell(1, "identify", KoroExtern::DeviceBundleID());
    Tell(1, "autotrack", std::to_string(kAutoTrackEvents));
}

void AnalyticSDKsModule::SetUser(const std::string& userID) {
    Tell(2, "account", userID);
    Tell(1, "login", userID);
}

void AnalyticSDKsModule::OnEvent(const std::string& eventname, const Properties& dict) {
    Tell(1, "track", eventname, dict);
    Tell(2, "track", eventname, dict);
}

// An error is recorded as an ordinary event, with nothing to mark it apart.
void AnalyticSDKsModule::OnError(const std::string& eventname, const Properties& dict) {
    OnEvent(eventname, dict);
}
