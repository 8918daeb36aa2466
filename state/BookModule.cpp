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
    if (count < 0) {
        engine::Log::Error("BookModule.AddBook: refused a negative amount " + std::to_string(count) +
                           " of book " + std::to_string(bookID));
        return;
    }
    if (!BookData::GetData(bookID)) {
        engine::Log::Error("BookModule.AddBook: refused " + std::to_string(bookID) + ", which is no book");
        return;
    }
    if (const std::int32_t* held = dic.Find(bookID)) {
        dic.Set(bookID, CappedSum(*held, count, "BookModule.AddBook: book " + std::to_string(bookID)));
    } else {
        dic.Add(bookID, count);
    }
    HandBookModule::Instance().AddHandBook(bookID);
    SaveMessage();
}

void BookModule::ReduceBook(int key, int count) {
    if (count < 0) {
        engine::Log::Error("BookModule.ReduceBook: refused a negative amount " + std::to_string(count) +
                           " of book " + std::to_string(key));
        return;
    }
    const std::int32_t* held = dic.Find(key);
    if (held && *held >= count) {
        const std::int32_t left = *held - count;
        dic.Set(key, left);
        if (left == 0) dic.Remove(key);
    }
    SaveMessage();
}

int BookModule::GetBookCount(int key) const {
    const std::int32_t* held = dic.Find(key);
    return held ? *held : 0;
}

std::vector<int> BookModule::FindAllBook() const {
    return MyTool::SortItems(dic.Keys());
}

std::vector<int> BookModule::FindAllBook_Make(int level) const {
    std::vector<int> ids;
    for (int key : BookData::GetKeys()) {
        auto row = BookData::GetData(key);
        if (row && row->Level.Value() <= level) ids.push_back(key);
    }
    return MyTool::SortItems(std::move(ids));
}

std::vector<int> BookModule::FindAllBooksFromData() const {
    std::vector<int> known;
    std::vector<int> unknown;
    HandBookModule& handBook = HandBookModule::Instance();
    for (int key : BookData::GetKeys())
        (handBook.HaveKey(key) ? known : unknown).push_back(key);
    std::vector<int> out = MyTool::SortItems(std::move(known));
    std::vector<int> rest = MyTool::SortItems(std::move(unknown));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace KoroGame
