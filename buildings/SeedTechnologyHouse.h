#pragma once
#include "buildings/OtherBuilding.h"

// The seed technology house: buildable once two farm expansions exist; its panel is
// UI_SeedTechnology [building id].
class SeedTechnologyHouse : public OtherBuilding {
  public:
    void WhetherCanBuild(NoticeEnum id, engine::Args& args) override;
    void ShowUI() override;
};
