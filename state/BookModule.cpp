/*
 * Holds the book counts, leaving the arithmetic to the Stock helpers and the order of lists to
 * MyTool::SortItems. AddBook checks amount and id before it touches anything, so a refused call
 * changes neither stock nor handbook and writes no save.
 */
#include "state/BookModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/HandBookModule.h"
#include "state/MyTool.h"
#include "tables/BookData.h"

namespace KoroGame {

void BookModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void BookModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void BookModule::AddBook(int bookID, int count) {
    if (Stock::RefusedNegative(count, "BookModule.AddBook", "book ", bookID)) return;
    if (!BookData::GetData(bookID)) {
        engine::Log::Error("BookModule.AddBook: refused " + std::to_string(bookID) + ", which is no book");
        return;
    }
    Stock::Add(dic, bookID, count, "BookModule.AddBook: book ");
    HandBookModule::Instance().AddHandBook(bookID);
    SaveMessage();
}

void BookModule::ReduceBook(int key, int count) {
    if (Stock::RefusedNegative(count, "BookModule.ReduceBook", "book ", key)) return;
    // Stock::Reduce reports through its result whether a save is due; a negative amount has
    // already returned above and writes nothing.
    if (Stock::Reduce(dic, key, count, kReduceRule).save) SaveMessage();
}

int BookModule::GetBookCount(int key) const {
    return Stock::Count(dic, key);
}

std::vector<int> BookModule::FindAllBook() const {
    return MyTool::SortItems(dic.Keys());
}

std::vector<int> BookModule::FindAllBook_Make(int level) const {
    // The filter looks at the table alone, so books the player does not hold are listed too.
    return MyTool::SortItems(BookData::Where([=](const BookData& r) { return r.Level.Value() <= level; }));
}

std::vector<int> BookModule::FindAllBooksFromData() const {
    std::vector<int> known;
    std::vector<int> unknown;
    HandBookModule& handBook = HandBookModule::Instance();
    for (int key : BookData::GetKeys())
        (handBook.HaveKey(key) ? known : unknown).push_back(key);
    // Sorting the two groups separately keeps handbook books ahead of the others even when an
    // unknown book would rank higher by itself.
    std::vector<int> out = MyTool::SortItems(std::move(known));
    std::vector<int> rest = MyTool::SortItems(std::move(unknown));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace KoroGame
