#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"
#include "tables/BuildingData.h"

// The king's house of the home map. It has no build step: it stands once the first king is met
// (its slot, level 1, is added then) and shows the model of the number of kings, at most 5;
// without a king it shows its locked look. A tap opens the king panel UI_King. It looks again
// on UPDATEKINGHOUSE, which KingModule sends when a king is added.
class KingHouse : public engine::Component {
  public:
    static constexpr int kTopLevel = 5;

    // Template fields.
    BuildingData::BuildingEnum buildingEnum = BuildingData::BuildingEnum::king;
    engine::Ref<engine::GameObject> idleButton;
    std::vector<engine::Ref<engine::GameObject>> lockObjects, builtObjects;
    engine::Ref<engine::GameObject> stageParent;

    int buildingID = 0;
    int level = 0;

    void Init();
    void UpdateHouse(NoticeEnum id, engine::Args& args);
    // The tap: sound 3, then the king panel.
    void Tap();
    bool IsBuilt() const { return level > 0; }

    static void RegisterComponent();

  protected:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
};
