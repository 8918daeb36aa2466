#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "state/MiningLayout.h"
#include "state/StateModule.h"

namespace KoroGame {

// The ore rocks laid out on each mining land: land id to its rocks, in the public dictionary
// `dic` (read freely; change it only through the operations). Saved whole under
// "MININGLAYOUTDIC" (Dictionary<int, List<MiningLayout>>) after every change except
// DeleteMiningLand. A land's layout is made when it first shows its rocks and remade when the
// land is restored.
class MiningLayoutModule : public DicModule<MiningLayoutModule, std::int32_t, std::vector<MiningLayout>> {
  public:
    static constexpr std::string_view save = "MININGLAYOUTDIC";

    // Stores the land's rocks, replacing any earlier layout; saves. A layout with a negative
    // spot or picture index is refused with a log and changes nothing.
    void ChangeMiningLand(int key, std::vector<MiningLayout> miningLands);
    // A copy of the land's rocks, or none when the land has no layout.
    std::optional<std::vector<MiningLayout>> GetMiningLand(int key) const;
    // Removes the land's layout in memory only: the mining land lays out new rocks right after
    // (ChangeMiningLand), which saves.
    void DeleteMiningLand(int key) { dic.Remove(key); }

    // Empties every layout in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
