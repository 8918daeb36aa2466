#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// Every id the player has ever obtained, of any kind (all kinds share the one item id space),
// so that the handbook window and the stock lists can show known entries first. Saved under
// "HANDBOOKDIC" (Dictionary<int, int>, id to 1). The handbook only grows: nothing in the game
// removes an id.
//
// Every item given marks its id, so most marks find the id known already. Such a mark saves
// only while the store may hold something other than the dictionary: before the first save
// that worked since the load, after a failed one, after a change of the dictionary by any other
// path (its version moved) and for another user's key. Otherwise the entry holds these very
// bytes already and the mark writes nothing.
class HandBookModule : public DicModule<HandBookModule, int, int> {
  public:
    static constexpr std::string_view save = "HANDBOOKDIC";

    void LoadMessage();
    void SaveMessage();
    // Marks the id as obtained (id -> 1) when it is new, and saves when the stored entry may
    // differ (see above).
    void AddHandBook(int key);
    // Empties the handbook in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    // The store key and dictionary version of the last save that worked since the load.
    std::string savedKey_;
    std::optional<std::int32_t> savedVersion_;
};

}  // namespace KoroGame
