#pragma once
#include <string_view>
#include <vector>

#include "state/TechnologyModule.h"
#include "tables/WarTechnologyData.h"

namespace KoroGame {

// War technologies, researched in the war-technology building: the same tree as the life
// technologies, over WarTechnologyData, saved under "WARTECHNOLOGYDIC".
class WarTechnologyModule : public TechnologyTree<WarTechnologyModule, WarTechnologyData> {
  public:
    static constexpr std::string_view save = "WARTECHNOLOGYDIC";

    // A Value below 5 (negative ones included) is added as it is, so a war technology can add
    // whole units to the two count effects; a larger one is divided by 100 (3 adds 3, 5 adds
    // 0.05).
    static float Contribution(int value) {
        return value < 5 ? static_cast<float>(value) : static_cast<float>(value) / 100.0f;
    }

    void AddWarTechnologyLevel() { Seed(); }
    std::vector<int> GetWarTechnolgy(int level) const { return ListLevel(level); }
    void CompleteWarTechology(int id) { Complete(id, "CompleteWarTechology"); }
    int GetWarTechnologyState(int id) const { return State(id); }
};

}  // namespace KoroGame
