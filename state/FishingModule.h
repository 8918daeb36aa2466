#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// The catch waiting at each fishing spot: spot slot id to the fish item ids caught and not yet
// collected, in catch order, in the public dictionary `dic` (read freely; change it only
// through the operations). Saved whole under "FISHINGDIC" (Dictionary<int, List<int>>) after
// every change. Catches are not marked in the handbook.
class FishingModule : public DicModule<FishingModule, std::int32_t, std::vector<std::int32_t>> {
  public:
    static constexpr std::string_view save = "FISHINGDIC";

    // Appends the caught id to the spot's list (made on the first catch); saves. An id without
    // an ItemsData row is refused with a log.
    void AddFishing(int key, int id);
    // A copy of the spot's list when it holds at least one id, else none.
    std::optional<std::vector<std::int32_t>> ShowAllFishing(int key) const;
    // Whether the spot's list holds at least one id.
    bool HaveFish(int key) const;
    // Hands the spot's catch to the player: from the last id to the first, each one is given
    // through ItemsModule::AddItems(id, 1) and leaves the list. Saves in every case.
    void ClearFishing(int key);

    // Empties every spot in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
