#pragma once
#include <cstddef>
#include <functional>

#include "engine/Box.h"
#include "state/AdReason.h"

// What the offer windows ask of rewarded ads, through the ad service of the build flavour: the
// overseas AdMobManager, or GameAdModule in the domestic build.
namespace RewardedAds {

// Whether an ad for the reason can be shown now.
bool Ready(AdReason reason);
// Plays an ad for the reason; onWatched(reason) runs once, only when the ad was watched (in the
// domestic build also when no ad is ready, which grants at once). A result of false runs
// nothing.
void Show(AdReason reason, std::function<void(AdReason)> onWatched);

// A callback or action argument of a window: empty when missing or null.
template <typename F>
F OptionalArg(const engine::Args& args, std::size_t index) {
    if (index >= args.size() || args[index].IsNull()) return {};
    return engine::Arg<F>(args, index);
}

}  // namespace RewardedAds
