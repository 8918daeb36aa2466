#pragma once
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// The fish-fry kinds researched in the fry-technology house: fry item id to the same id, saved
// under "FRYTECHNOLOGYDIC" after every change.
class FryTechnologyModule : public DicModule<FryTechnologyModule, int, int> {
  public:
    static constexpr std::string_view save = "FRYTECHNOLOGYDIC";

    // Marks the fry kind researched; a kind held already stays as it is. Saves in either case.
    void AddFry(int key);
    // Forgets the kind when held; saves in either case. Nothing in the game calls it.
    void DeleteFry(int key);
    // The researched fry ids in the order they were researched (not sorted).
    std::vector<int> FindAllFry() const { return dic.Keys(); }
    // Empties the set in memory only; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
