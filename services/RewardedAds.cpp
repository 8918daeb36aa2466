/*
 * Sends each ad question or request to one of two services, chosen by build flavour at every call,
 * and narrows the watched-or-not answer to a callback for success.
 */
#include "services/RewardedAds.h"

#include <utility>

#include "engine/Log.h"
#include "services/AdMobManager.h"
#include "services/GameAdModule.h"
#include "services/VersionManager.h"

namespace RewardedAds {

bool Ready(AdReason reason) {
    if (!VersionManager::Overseas()) return GameAdModule::Instance().ReadyReward(reason);
    AdMobManager* ads = AdMobManager::Instance();
    // A scene without the manager counts as not ready, in line with Show, which then only logs an
    // error.
    return ads && ads->IsAdReady();
}

void Show(AdReason reason, std::function<void(AdReason)> onWatched) {
    AdCallback result = [onWatched = std::move(onWatched)](AdReason why, bool watched) {
        // Passes on the reason the service reports; an empty onWatched is allowed.
        if (watched && onWatched) onWatched(why);
    };
    if (!VersionManager::Overseas()) {
        GameAdModule::Instance().CheckAndShow(reason, "", result, [] {});
        return;
    }
    if (AdMobManager* ads = AdMobManager::Instance()) {
        ads->ShowRewardAd(reason, std::move(result));
        return;
    }
    engine::Log::Error("RewardedAds: the scene has no AdMobManager; no ad is shown");
}

}  // namespace RewardedAds
