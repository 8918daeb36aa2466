#pragma once
#include "buildings/OtherBuilding.h"

// The fry technology house: buildable once two fish bridges exist; its panel is
// UI_FryTechnology [building id].
class FryTechnologyHouse : public OtherBuilding {
  public:
    void WhetherCanBuild(NoticeEnum id, engine::Args& args) override;
    void ShowUI() override;
};
