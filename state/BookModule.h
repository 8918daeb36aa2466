#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

namespace KoroGame {

// The school's books the player holds: book id (a BookData row) to count. Saved whole under
// "BOOKSDIC" (Dictionary<int, int>) after every change. A book obtained is marked in the
// handbook.
//
// Counts have no upper cap; a sum that would pass the int range stops at its top with a
// warning. A negative amount and an id without a BookData row are refused with a log and
// change nothing.
class BookModule : public StateModule<BookModule> {
  public:
    static constexpr std::string_view save = "BOOKSDIC";

    void LoadMessage();
    void SaveMessage();

    // A missing id enters with `count`, a held one grows by it; marks the handbook and saves.
    void AddBook(int bookID, int count);
    // Takes `count` when at least that many are held; an entry brought to exactly 0 leaves the
    // stock. Saves in every case, also when it refused for want of stock.
    void ReduceBook(int key, int count);
    // The count held; 0 for a book not held.
    int GetBookCount(int key) const;
    bool HaveKey(int key) const { return dic.Contains(key); }

    // The books held, ordered by MyTool::SortItems (levels 6 down to 1; other levels dropped).
    std::vector<int> FindAllBook() const;
    // The BookData ids of a level up to `level` (what a school of that level can teach),
    // ordered by MyTool::SortItems.
    std::vector<int> FindAllBook_Make(int level) const;
    // Every BookData id: those in the handbook first, then the others, each part ordered by
    // MyTool::SortItems.
    std::vector<int> FindAllBooksFromData() const;

    // Empties the stock in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kEnoughOrSave;

    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
