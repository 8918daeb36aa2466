#include "services/DomesticAdNetwork.h"

#include <utility>

#include "engine/Log.h"
#include "services/ServiceSettings.h"

namespace DomesticAds {

namespace {

constexpr const char* kService = "ads";

// Waits real seconds on the runner, then does the work (a wait below 0 counts as 0).
engine::Routine After(double seconds, std::function<void()> work) {
    co_await engine::WaitRealSeconds{seconds < 0 ? 0 : seconds};
    work();
}

// The desktop's stand-in: answers as services.ads says.
class StandIn : public Network {
  public:
    void Init(engine::Component& runner, const SdkConfig&, InitDone done) override {
        const bool ok = ServiceSettings::Text(kService, "init", "ok") != "fail";
        runner.StartRoutine(After(0, [done, ok] { done(ok, ok ? "ok" : "stand-in start refused"); }));
    }

    void LoadRewardVideoAd(engine::Component& runner, const AdSlot& slot,
                           std::shared_ptr<LoadListener> listener) override {
        const std::string fill = ServiceSettings::Text(kService, "fill", "silent");
        if (fill == "silent") return;
        const double seconds = ServiceSettings::Number(kService, "load_seconds", 0.5);
        if (fill == "yes") {
            auto ad = std::make_shared<RewardVideoAd>();
            ad->codeId = slot.codeId;
            // Counted when the load is asked for, so the first ad gets serial 1.
            ad->serial = ++delivered_;
            // The lambda's shared pointers keep listener and ad alive through the wait.
            runner.StartRoutine(After(seconds, [listener, ad] { listener->OnRewardVideoAdLoad(ad); }));
        } else {
            runner.StartRoutine(After(seconds, [listener] { listener->OnError(20001, "no fill"); }));
        }
    }

    void ShowRewardVideoAd(engine::Component& runner, AdPtr,
                           std::shared_ptr<InteractionListener> listener) override {
        const std::string show = ServiceSettings::Text(kService, "show", "reward");
        listener->OnAdShow();
        if (show == "silent") return;
        const double seconds = ServiceSettings::Number(kService, "show_seconds", 1);
        runner.StartRoutine(After(seconds, [listener, show] {
            // The reward is told before the close, so a listener can decide at OnAdClose whether
            // one came; a value other than "reward" or "skip" ends as a video error.
            if (show == "reward") {
                listener->OnVideoComplete();
                listener->OnRewardArrived(true, 0, "");
            } else if (show == "skip") {
                listener->OnVideoSkip();
            } else {
                listener->OnVideoError();
            }
            listener->OnAdClose();
        }));
    }

  private:
    int delivered_ = 0;
};

std::unique_ptr<Network>& Installed() {
    static std::unique_ptr<Network> installed;
    return installed;
}

}  // namespace

Network& Current() {
    static StandIn standIn;
    if (Installed()) return *Installed();
    return standIn;
}

void Install(std::unique_ptr<Network> network) {
    // The previously installed network is destroyed here, so references Current gave to it must no
    // longer be used.
    Installed() = std::move(network);
}

}  // namespace DomesticAds
