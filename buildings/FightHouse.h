#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tables/BuildingData.h"

// The training ground of the home map. It has no build step: once the home level is 1 or more
// it gets its slot (level 1) and from then on shows the model of the home level; before that it
// shows its locked look. The home level is read once, when it starts.
class FightHouse : public engine::Component {
  public:
    // Template fields.
    BuildingData::BuildingEnum buildingEnum = BuildingData::BuildingEnum::fightHouse;
    std::vector<engine::Ref<engine::GameObject>> lockObjects, builtObjects;
    engine::Ref<engine::GameObject> stageParent;

    int buildingID = 0;
    int level = 0;

    void Init();
    bool IsBuilt() const { return built_; }

    static void RegisterComponent();

  protected:
    void Start() override { Init(); }

  private:
    bool built_ = false;
};
