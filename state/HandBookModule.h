#pragma once
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// Every id the player has ever obtained, of any kind (all kinds share the one item id space),
// so that the handbook window and the stock lists can show known entries first. Saved under
// "HANDBOOKDIC" (Dictionary<int, int>, id to 1). The handbook only grows: nothing in the game
// removes an id.
class HandBookModule : public DicModule<HandBookModule, int, int> {
  public:
    static constexpr std::string_view save = "HANDBOOKDIC";

    // Marks the id as obtained (id -> 1) when it is new; saves in every case.
    void AddHandBook(int key);
    // Empties the handbook in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
