#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "state/AdReason.h"
#include "state/OneKeyHarvestModule.h"

// The small store of the fertiliser and fodder houses, window UI_FFStore, opened with
// [UI_FFStore, AdReason Reward_Fert or Reward_Fodder, ad callback or null, diamond action or null,
// diamond price]: the house's product (19006 or 19012) for one rewarded ad or for diamonds, and
// the unlock of the farm's or the fishing grounds' one-key harvest after two rewarded ads. The ads
// go to the flavour's service (RewardedAds); only a watched ad grants or counts. The domestic
// window waits open for the result; the overseas one closes when the ad starts.
class FFStoreUI : public KoroGame::KoroFrame {
  public:
    using Action = std::function<void()>;
    using OneKeyType = KoroGame::OneKeyHarvestModule::OneKeyType;

    static constexpr int kFertilizer = 19006;
    static constexpr int kFodder = 19012;
    static constexpr int kUnlockAds = 2;

    // Template fields.
    engine::Ref<engine::Button> adButton, diamondButton, closeButton, unlockOneKeyHarvestButton;
    engine::Ref<engine::Text> adText, diamondText, diamondCountText, titleText;
    std::vector<engine::Ref<engine::Image>> rewardImages;
    std::vector<engine::Ref<engine::Text>> rewardTexts;
    engine::Ref<engine::Text> oneKeyMessageText, oneKeyCountText;
    engine::Ref<engine::GameObject> oneKey_Farm, oneKey_Fish;

    AdReason adReason = AdReason::Reward_Fert;
    int diamondCount = 0;

    void Init(engine::Args& args) override;
    void Close();
    // The unlock counter: one more watched ad toward the kind's one-key harvest (saved); the
    // window, when it is still open, shows the count and closes once the harvest is on.
    void AD_OneKey(OneKeyType kind);
    static void CountUnlockAd(OneKeyType kind, const engine::Ref<FFStoreUI>& window);

    static void RegisterComponent();

  private:
    // The one-key kind of the reason; none for another reason.
    std::optional<OneKeyType> Kind() const;
    void ShowCount(OneKeyType kind);
    void OnAd();
    void OnDiamond();
    void OnUnlock();

    AdCallback adAction_;
    Action diamondAction_;
};
