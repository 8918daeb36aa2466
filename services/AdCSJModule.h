#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/AdWaterfallManager.h"
#include "services/DomesticAdNetwork.h"
#include "services/iAd.h"
#include "tables/Module.h"

// The domestic build's rewarded-ad service (SDKMap::Ad): starts the domestic ad network's SDK,
// keeps one rewarded video loaded through the waterfall, plays it on request and reports each
// show to the one listener as onShowSuccess (a valid reward arrived before the close) or
// onShowFailed. A show with no ad held, or one the SDK refuses, reports onShowFailed at once, so
// that every show has its one event. The event's data is the number of the show (see iAd). The
// overseas build has no domestic network: there the module starts and loads nothing (its ads
// come from AdMobManager).
//
// Settings (all deployment secrets): ad_app_id, ad_app_name, ad_level_slot_ids (ten slot ids),
// ad_slot_ids (the two slots of the single-slot path: mediation first, then the fallback),
// ad_server_reward_tag, ad_custom_data, ad_mediation_config.
class AdCSJModule : public KoroFramework::Module<AdCSJModule>, public iAd {
  public:
    bool inited = false;
    bool loaded = false;
    bool loading = false;
    DomesticAds::AdPtr rewardAd;
    std::string userID;
    std::unique_ptr<AdWaterfallManager> waterfallManager;
    DomesticAds::AdPtr fullScreenVideoAd;  // never loaded in this build
    bool useWaterfall = true;

    // Makes the waterfall with the default levels and starts the first load.
    void Init() override;

    // iAd
    void InitSDK() override;
    void SetUser(const std::string& id) override { userID = id; }
    void SetListener(Listener listener) override;
    bool Ready(int) override { return IsRewardReady(); }
    void ShowReward(int index) override;

    bool IsRewardReady() const;
    void LoadRewardedAd();
    // With custom levels they replace the list; without, an empty list gets the default levels
    // unless an ad is held.
    void LoadRewardedAdWithWaterfall(const std::vector<WaterfallLevel>* custom);
    void OnAdSuccess();
    void OnAdFailed();

    void ShowFullScreenAd();
    void LoadFullScreenAd();
    bool FullScreenAdIsReady() const;
    std::vector<std::string> GetNesPermissions() const { return {}; }
    std::vector<std::string> GetOptPermissions() const { return {}; }

    // The SDK configuration the start hands to the network.
    static DomesticAds::SdkConfig BuildConfig();
    // The start's completion.
    void SdkInitCallback(bool success, const std::string& message);
    // The show being played (numbered from 1 by the ShowReward calls).
    int ShowNumber() const { return shows_; }

  private:
    void Report(AdEvent event);

    Listener callback_;
    int shows_ = 0;
};

// The calls into the SDK: slot building, loads and shows, and the SDK's listeners.
class ExampleRewardAd {
  public:
    // The single-slot path: the mediation slot (isM) or the fallback slot, without a listener.
    static void LoadReward(AdCSJModule& module, bool isM);
    // Loads a rewarded video for the slot with the listener, or with the module's own
    // single-slot listener when none is given.
    static void LoadReward(AdCSJModule& module, const std::string& codeId,
                           std::shared_ptr<DomesticAds::LoadListener> listener);
    // Plays the module's ad; false when there is none (logged).
    static bool ShowReward(AdCSJModule& module);
    // The slot request for a code id.
    static DomesticAds::AdSlot BuildSlot(const std::string& codeId);
};
