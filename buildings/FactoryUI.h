#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "buildings/FactoryMakeBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The panel of a built factory: the name, level and level-up box of BuildingUI, make boxes 0 to
// level / 2, the count of the zoo item (504) and the ad gift of four units of the kind's gift
// product, granted only when the ad reports success. An upgrade in the open panel shows the new box
// at once.
template <FactoryKind K>
class FactoryUI : public BuildingUI {
  public:
    using Traits = FactoryTraits<K>;
    static constexpr int kZooItemID = 504;
    static constexpr int kGiftCount = 4;
    static constexpr int kButtonSound = 3;

    // Template fields.
    engine::Ref<engine::Text> zooItemCountText;
    std::vector<engine::Ref<engine::GameObject>> makeBoxes;
    engine::Ref<engine::Button> adButton;

    void Init(engine::Args& args) override;
    void Upgrade() override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void UpdateSeed();
    void UpdateZooItemCount(NoticeEnum id, engine::Args& args);
    void AdGift();
    void AdEvent(AdReason reason, bool success);
    void CloseButton();

    static void RegisterComponent(const char* name);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

extern template class FactoryUI<FactoryKind::fertilizer>;
extern template class FactoryUI<FactoryKind::fodder>;
