/*
 * Carries a rewarded video through load, show and report. Loads go through the waterfall manager
 * or, with useWaterfall off, through ExampleRewardAd and a listener that stores the ad in the
 * module. ShowReward gives each request a new number and passes the ad to the network with a
 * listener that remembers that number. When the ad closes, the listener releases it, starts the
 * next load and reports success or failure through Report. The SDK callbacks hold the module by
 * Ref and test it first, because they can arrive after it is gone.
 */
#include "services/AdCSJModule.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "services/ServiceSettings.h"
#include "services/VersionManager.h"

using DomesticAds::AdPtr;

namespace {

// The single-slot path's listener: the loaded ad becomes the module's.
class RewardVideoAdListener : public DomesticAds::LoadListener {
  public:
    explicit RewardVideoAdListener(AdCSJModule& module) : module_(&module) {}
    void OnError(int code, const std::string& message) override {
        if (!module_) return;
        engine::Log::Warning(
            engine::NumberText::Format("AdCSJModule 广告加载失败 code={0}, msg={1}", code, message));
        module_->loaded = false;
        module_->loading = false;
    }
    void OnRewardVideoAdLoad(AdPtr ad) override {
        if (!module_) return;
        // Logged before the move below, which takes the ad out of the parameter.
        engine::Log::Info(engine::NumberText::Format("[AdTrace-3] 广告加载回调：成功 | ad对象实例: {0}",
                                                     ad ? ad->serial : 0));
        module_->rewardAd = std::move(ad);
        module_->loaded = true;
        module_->loading = false;
    }
    void OnRewardVideoCached() override { engine::Log::Info("AdCSJModule OnRewardVideoCached"); }
    void OnRewardVideoCached(AdPtr) override { engine::Log::Info("AdCSJModule OnRewardVideoCached(ad)"); }

  private:
    engine::Ref<AdCSJModule> module_;
};

// One show's listener: the close decides the outcome by whether a valid reward arrived.
class RewardAdInteractionListener : public DomesticAds::InteractionListener {
  public:
    // The number is copied at the start of the show and stays fixed while the module's own number
    // moves on, which lets the close recognise an outdated show.
    RewardAdInteractionListener(AdCSJModule& module, int show) : module_(&module), show_(show) {}
    void OnAdShow() override {
        engine::Log::Info("AdCSJModule OnAdShow");
        if (module_ && module_->rewardAd)
            engine::Log::Info("AdCSJModule 展示的广告位: " + module_->rewardAd->codeId);
    }
    void OnRewardArrived(bool valid, int type, const std::string& extra) override {
        engine::Log::Info(
            engine::NumberText::Format("OnRewardArrived verify:{0} {1} {2}", valid, type, extra));
        // Only noted here; the close turns it into the result. If several rewards arrive the last
        // value counts, and with none it stays false.
        isRewardValid_ = valid;
    }
    void OnAdClose() override {
        engine::Log::Info("AdCSJModule OnAdClose");
        if (!module_) return;
        AdCSJModule& module = *module_;
        // If show 2 closes after ShowReward has already counted show 3, 2 differs from 3 and the
        // close ends here; otherwise it would dispose of the ad held for show 3 and report under
        // the wrong number.
        if (show_ != module.ShowNumber()) {
            engine::Log::Warning("AdCSJModule: the close of an earlier show is not reported");
            return;
        }
        if (module.rewardAd) module.rewardAd->Dispose();
        module.rewardAd.reset();
        module.loaded = false;
        // The next load is requested before the report, so the listener's code runs with the
        // played ad already released and its replacement under way.
        module.LoadRewardedAd();
        if (isRewardValid_)
            module.OnAdSuccess();
        else
            module.OnAdFailed();
    }
    void OnAdVideoBarClick() override { engine::Log::Info("AdCSJModule OnAdVideoBarClick"); }
    void OnVideoSkip() override { engine::Log::Info("AdCSJModule OnVideoSkip"); }
    void OnVideoComplete() override { engine::Log::Info("AdCSJModule OnVideoComplete"); }
    void OnVideoError() override { engine::Log::Error("AdCSJModule OnVideoError"); }

  private:
    engine::Ref<AdCSJModule> module_;
    int show_;
    bool isRewardValid_ = false;
};

}  // namespace

namespace {

// The overseas build plays its ads through AdMob and carries no domestic ad network.
bool Domestic() {
    return !VersionManager::Overseas();
}

}  // namespace

void AdCSJModule::Init() {
    // Built before the build check, so the manager exists in both builds; only the load is
    // domestic.
    waterfallManager = std::make_unique<AdWaterfallManager>(*this, AdWaterfallManager::DefaultRewardLevels());
    if (!Domestic()) {
        engine::Log::Info("AdCSJModule: the overseas build has no domestic ad network; nothing is loaded");
        return;
    }
    LoadRewardedAd();
}

// The app id, app name and mediation config are read from the secrets at each call; the other
// values are fixed here.
DomesticAds::SdkConfig AdCSJModule::BuildConfig() {
    DomesticAds::SdkConfig config;
    config.appId = ServiceSettings::Secret("ad_app_id");
    config.appName = ServiceSettings::Secret("ad_app_name");
    config.themeStatus = 0;
    config.allowShowNotify = true;
    config.debug = true;
    config.supportMultiProcess = false;
    config.useMediation = true;
    config.directDownloadNetworkType = {4, 3, 5};
    config.mediationConfig = ServiceSettings::Secret("ad_mediation_config");
    config.canUseWifiState = true;
    config.canUseLocation = false;
    config.appList = true;
    config.canUsePhoneState = false;
    config.canUseWriteExternal = true;
    config.canUseAndroidId = true;
    config.latitude = 39.4;
    config.longitude = 115.7;
    config.canUseOaid = false;
    config.programmaticRecommend = false;
    config.limitPersonalAds = false;
    return config;
}

void AdCSJModule::InitSDK() {
    engine::Log::Info("[999]AdCSJModule InitSDK");
    if (!Domestic()) return;
    // The completion can come later than the module's end; it is then dropped.
    engine::Ref<AdCSJModule> self(this);
    DomesticAds::Current().Init(*this, BuildConfig(), [self](bool success, const std::string& message) {
        if (self) self->SdkInitCallback(success, message);
    });
}

void AdCSJModule::SdkInitCallback(bool success, const std::string& message) {
    engine::Log::Info(std::string("[999]AdCSJModule sdk初始化结束：success: ") +
                      (success ? "True" : "False") + ", message: " + message);
    // A failed start requests no load and leaves inited false.
    if (!success) return;
    LoadFullScreenAd();
    LoadRewardedAd();
    inited = true;
}

void AdCSJModule::SetListener(Listener listener) {
    engine::Log::Info("AdCSJModule SetListener");
    callback_ = std::move(listener);
}

// In waterfall mode the manager answers, otherwise rewardAd does. ShowReward tests rewardAd itself
// in both modes.
bool AdCSJModule::IsRewardReady() const {
    if (useWaterfall && waterfallManager) return waterfallManager->GetLoadedAd() != nullptr;
    return rewardAd != nullptr;
}

void AdCSJModule::ShowReward(int) {
    engine::Log::Info("AdCSJMocdule ShowReward");
    // Raised before anything can fail, so a show that ends at once still reports its own number.
    // It must also precede the SDK call, whose listener copies it: a later increment would make
    // the close look outdated and go unreported.
    ++shows_;
    if (!rewardAd) {
        engine::Log::Error("[AdCSJModule] ShowReward 失败: rewardAd 为 null，跳过展示");
        OnAdFailed();
        return;
    }
    try {
        if (!ExampleRewardAd::ShowReward(*this)) OnAdFailed();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AdCSJModule] ShowReward 异常: ") + e.what());
        // After an exception the ad is given up and both flags are cleared, so the module does not
        // claim an ad or a running load when the failure is reported.
        rewardAd.reset();
        loaded = false;
        loading = false;
        OnAdFailed();
    }
}

void AdCSJModule::LoadRewardedAd() {
    if (useWaterfall && waterfallManager) {
        LoadRewardedAdWithWaterfall(nullptr);
        return;
    }
    // The flags are set before the request; set afterwards, they would overwrite the result of a
    // listener that answers during the call.
    loaded = false;
    loading = true;
    ExampleRewardAd::LoadReward(*this, false);
    engine::Log::Info("AdCSJModule-LoadRewardedAd");
}

// Chooses the levels, then starts the load. A custom list replaces the current one even when an ad
// is held; with null, existing levels are kept, and the defaults go in only if the list is empty
// and no ad is held.
void AdCSJModule::LoadRewardedAdWithWaterfall(const std::vector<WaterfallLevel>* custom) {
    if (!waterfallManager) waterfallManager = std::make_unique<AdWaterfallManager>(*this);
    if (custom)
        waterfallManager->SetLevels(*custom);
    else if (!rewardAd && waterfallManager->GetLevels().empty())
        waterfallManager->SetLevels(AdWaterfallManager::DefaultRewardLevels());
    loaded = false;
    loading = true;
    engine::Ref<AdCSJModule> self(this);
    waterfallManager->StartLoad([self](bool success, const std::string& error) {
        if (success) {
            engine::Log::Info("[AdCSJModule] 瀑布流加载成功");
            return;
        }
        engine::Log::Warning("[AdCSJModule] 瀑布流加载失败: " + error);
        // A failure clears both flags, provided the module still exists; the warning above is
        // logged either way.
        if (!self) return;
        self->loaded = false;
        self->loading = false;
    });
}

// Sends the current show number as text, so the first show reports "1". Without a listener the
// event is dropped.
void AdCSJModule::Report(AdEvent event) {
    if (callback_) callback_(event, std::to_string(shows_));
}

void AdCSJModule::OnAdSuccess() {
    engine::Log::Info("AdCSJModule OnAdSucess");
    Report(AdEvent::onShowSuccess);
}

void AdCSJModule::OnAdFailed() {
    engine::Log::Info("AdCSJModule OnAdFailed");
    Report(AdEvent::onShowFailed);
}

void AdCSJModule::ShowFullScreenAd() {
    engine::Log::Info("AdCSJMocdule ShowFullScreenAd");
}

void AdCSJModule::LoadFullScreenAd() {
    engine::Log::Info("AdCSJMocdule LoadFullScreenAd");
}

bool AdCSJModule::FullScreenAdIsReady() const {
    engine::Log::Info(engine::NumberText::Format("插屏广告是否准备好{0}", fullScreenVideoAd != nullptr));
    return fullScreenVideoAd != nullptr;
}

void ExampleRewardAd::LoadReward(AdCSJModule& module, bool isM) {
    const std::vector<std::string> ids = ServiceSettings::SecretList("ad_slot_ids");
    // The mediation slot is entry 0 and the fallback entry 1. With a list of one id the fallback
    // finds no entry and passes an empty id, which the overload below logs as an error.
    const std::size_t which = isM ? 0 : 1;
    LoadReward(module, which < ids.size() ? ids[which] : std::string(), nullptr);
}

// Only the code id, reward tag and custom data vary with the caller or the settings; the rest is
// the same for each request.
DomesticAds::AdSlot ExampleRewardAd::BuildSlot(const std::string& codeId) {
    DomesticAds::AdSlot slot;
    slot.codeId = codeId;
    slot.userId = "user123";
    slot.orientation = 0;
    slot.rewardName = "银币";
    slot.rewardAmount = 777;
    slot.mediaExtra = "media_extra";
    slot.mediationExtras["mediation_reward_tag"] = ServiceSettings::Secret("ad_server_reward_tag");
    slot.mediationExtras["network_custom_data"] = ServiceSettings::Secret("ad_custom_data");
    slot.mediationExtras["show_adn_load_error_detail"] = "1";
    // This extra is JSON passed as plain text; the raw literal lets its quotes stand unescaped.
    slot.mediationExtras["TwoStageInfo"] =
        R"({"two_stage_reward_type":"1","two_stage_basic_reward":"888","two_stage_basic_unit":"元","two_stage_advanced_reward":"33333","two_stage_advanced_unit":"元"})";
    slot.scenarioId = "reward-m-scenarioId";
    slot.bidNotify = true;
    slot.useSurfaceView = false;
    return slot;
}

void ExampleRewardAd::LoadReward(AdCSJModule& module, const std::string& codeId,
                                 std::shared_ptr<DomesticAds::LoadListener> listener) {
    // The held ad is released before the request, so the module has nothing to show until the new
    // load succeeds.
    if (module.rewardAd) module.rewardAd->Dispose();
    module.rewardAd.reset();
    engine::Log::Info("[AdTrace-2] 准备发起 LoadReward | 当前广告位ID: " + codeId);
    if (codeId.empty()) engine::Log::Error("[AdTrace-2] 严重错误：广告位ID为空，不可能加载成功！");
    // A caller's own listener takes over the whole result: the module's rewardAd and flags are
    // then updated only if that listener does it.
    if (!listener) listener = std::make_shared<RewardVideoAdListener>(module);
    DomesticAds::Current().LoadRewardVideoAd(module, BuildSlot(codeId), std::move(listener));
    engine::Log::Info("[AdTrace-2] SDK.CreateAdNative().LoadRewardVideoAd 调用已执行");
}

bool ExampleRewardAd::ShowReward(AdCSJModule& module) {
    if (!module.rewardAd) {
        engine::Log::Error("ExampleRewardAd.ShowReward: no rewarded ad is loaded");
        return false;
    }
    // True means only that the show was handed over; its result comes later through the listener.
    DomesticAds::Current().ShowRewardVideoAd(
        module, module.rewardAd, std::make_shared<RewardAdInteractionListener>(module, module.ShowNumber()));
    return true;
}
