#pragma once
#include "buildings/OtherBuilding.h"

// The trade centre on the home map: built at level 1 from the start; its panel is UI_Trade.
class TradeHouse : public OtherBuilding {
  public:
    void Init() override;
    void ShowUI() override;
};
