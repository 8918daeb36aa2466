#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/ButtonFastLock.h"
#include "framework/NoticeEnum.h"

// The farm house and the fish house of the home map. The model follows the home level (read
// once when it starts: entry h - 1 of `stages` at home level h, entry 0 before the statuary
// stands). A tap opens the store of the land's fertiliser or fodder (UI_FFStore: 4 for an ad, 10
// for 5 diamonds); the one-key button, shown once the store's ads have unlocked it, harvests
// every ready plot of the land at once (ONEKEYHARVEST_FARM or ONEKEYHARVEST_FISH), guarded
// against a second press within half a second.
class OtherHouse : public engine::Component {
  public:
    enum class OtherHouseType : std::int32_t { farmHouse = 0, fishHouse = 1 };

    static constexpr int kAdCount = 4;
    static constexpr int kDiamondCount = 10;
    static constexpr int kDiamondPrice = 5;

    // Template fields.
    OtherHouseType houseType = OtherHouseType::farmHouse;
    std::vector<std::string> stages;
    engine::Ref<engine::GameObject> stageParent;
    engine::Ref<engine::Button> idleButton, oneKeyHarvestButton;
    engine::Ref<KoroFramework::ButtonFastLock> buttonFastLock;

    void UpdateOneKey(NoticeEnum id, engine::Args& args);
    // The tap: sound 3, then the store.
    void Tap();
    // The item the store hands out: 19006 for the farm, 19012 for the fish pond.
    int Product() const;

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
