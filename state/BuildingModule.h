#pragma once
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// Which home buildings (BuildingData ids) have been built; the build list offers only those
// not yet built. The value is a build marker that nothing reads: 5 for the hidden high-level
// test account, else 1. Saved under "BUILDINGDIC" (Dictionary<int, int>).
class BuildingModule : public DicModule<BuildingModule, int, int> {
  public:
    static constexpr std::string_view save = "BUILDINGDIC";

    // Records the building as built; one already built logs "已存在建筑{0}". Saves in both cases.
    void AddBuilding(int key);
};

}  // namespace KoroGame
