#pragma once
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// The seed kinds researched in the seed-technology house: seed item id to the same id, saved
// under "SEEDTECHNOLOGYDIC" after every change.
class SeedTechnologyModule : public DicModule<SeedTechnologyModule, int, int> {
  public:
    static constexpr std::string_view save = "SEEDTECHNOLOGYDIC";

    // Marks the seed kind researched (when its research timer is collected); a kind held already
    // stays as it is. Saves in either case.
    void AddSeed(int key);
    // Forgets the kind when held; saves in either case. Nothing in the game calls it.
    void DeleteSeed(int key);
    // The researched seed ids by item level, 6 first (MyTool::SortItems).
    std::vector<int> FindAllSeed() const;
    // Empties the set in memory only; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
