#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/DomesticAdNetwork.h"

namespace services_test {

// A domestic ad network whose answers the test gives by hand: it keeps every load and show it
// was asked for, and the test calls their listeners when it wants.
class FakeAdNetwork : public DomesticAds::Network {
  public:
    struct Load {
        DomesticAds::AdSlot slot;
        std::shared_ptr<DomesticAds::LoadListener> listener;
    };
    struct Show {
        DomesticAds::AdPtr ad;
        std::shared_ptr<DomesticAds::InteractionListener> listener;
    };
    struct Script {
        std::vector<Load> loads;
        std::vector<Show> shows;
        std::vector<DomesticAds::SdkConfig> inits;
        InitDone initDone;
    };

    explicit FakeAdNetwork(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    // Installs a fake and returns its script.
    static std::shared_ptr<Script> Install() {
        auto script = std::make_shared<Script>();
        DomesticAds::Install(std::make_unique<FakeAdNetwork>(script));
        return script;
    }

    void Init(engine::Component&, const DomesticAds::SdkConfig& config, InitDone done) override {
        script_->inits.push_back(config);
        script_->initDone = std::move(done);
    }
    void LoadRewardVideoAd(engine::Component&, const DomesticAds::AdSlot& slot,
                           std::shared_ptr<DomesticAds::LoadListener> listener) override {
        script_->loads.push_back({slot, std::move(listener)});
    }
    void ShowRewardVideoAd(engine::Component&, DomesticAds::AdPtr ad,
                           std::shared_ptr<DomesticAds::InteractionListener> listener) override {
        script_->shows.push_back({std::move(ad), std::move(listener)});
    }

    // An ad for a load's answer.
    static DomesticAds::AdPtr Ad(const std::string& codeId) {
        auto ad = std::make_shared<DomesticAds::RewardVideoAd>();
        ad->codeId = codeId;
        return ad;
    }

  private:
    std::shared_ptr<Script> script_;
};

}  // namespace services_test
