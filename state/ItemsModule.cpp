/*
 * Counts the player's plain items and answers queries by joining item ids with their ItemsData
 * rows. A change that goes through reaches the dictionary first, then any notices, then the save.
 * The finders come down to three walks that each take a row test: held ids in holding order, held
 * ids in level buckets, and the table itself; KnownFirst builds on the table walk and splits its
 * result by the handbook.
 */
#include "state/ItemsModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Box.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "state/HandBookModule.h"
#include "state/MyTool.h"
#include "tables/ItemsData.h"

namespace KoroGame {

namespace {

// Whether the row's related item (what a seed or a fry grows into) has a row of the kind.
bool GrowsInto(const ItemsData& row, std::string_view type) {
    // Crop seeds and tree seeds share one Type, so they are told apart by the kind of the row that
    // CorItemID names in this same table.
    auto into = ItemsData::GetData(row.CorItemID.Value());
    return into && into->Type == type;
}

}  // namespace

void ItemsModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void ItemsModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void ItemsModule::AddItems(int key, int count) {
    // Zero passes this check: it creates an entry with count 0 for an id not held, and still
    // broadcasts, marks the handbook and saves.
    if (count < 0) {
        engine::Log::Error("AddItems: refused a negative amount " + std::to_string(count) + " of item " +
                           std::to_string(key));
        return;
    }
    if (const std::int32_t* held = dic.Find(key)) {
        // The sum first, then the cap: two writes, as a saved dictionary's version records them.
        constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
        // Summed in 64 bits because two int counts can exceed the 32-bit range: 2147483640 coins
        // plus 10 make 2147483650, which is then stored as 2147483647.
        std::int64_t total = static_cast<std::int64_t>(*held) + count;
        // The cap also pulls down a larger count left by a first addition: 12000 of item 7 are
        // kept at first, and the next addition, even of 0, leaves 9999.
        const bool capped = key >= 5 && total > kCountCap;
        // Reached only by ids below 5, since a sum this large is already capped for the others.
        if (!capped && total > kTop) {
            engine::Log::Warning("AddItems: item " + std::to_string(key) + " stops at " +
                                 std::to_string(kTop) + " (adding " + std::to_string(count) + " to " +
                                 std::to_string(*held) + ")");
        }
        dic.Set(key, static_cast<std::int32_t>(std::min(total, kTop)));
        // Holding 9990 of item 7 and adding 20 writes 10010, then 9999.
        if (capped) dic.Set(key, kCountCap);
    } else {
        dic.Add(key, count);
    }
    // For that 9990 plus 20, the listeners are told 20 although the count rose by only 9.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::ADDITEMCOLLECT, engine::Args{key, count});
    if (IsCurrency(key)) CurrencyChanged();
    HandBookModule::Instance().AddHandBook(key);
    SaveMessage();
}

void ItemsModule::ReduceItems(int key, int count) {
    if (count < 0) {
        engine::Log::Error("ReduceItems: refused a negative amount " + std::to_string(count) + " of item " +
                           std::to_string(key));
        return;
    }
    const std::int32_t* held = dic.Find(key);
    // All or nothing: holding 3 and asking for 5 takes none. An entry held with count 0 passes for
    // a reduction of 0 and is removed below.
    if (!held || *held < count) {
        SaveMessage();
        return;
    }
    // Worked out before Set, as held points into the dictionary that is about to change.
    const std::int32_t left = *held - count;
    dic.Set(key, left);
    if (left == 0) dic.Remove(key);
    if (IsCurrency(key)) CurrencyChanged();
    SaveMessage();
}

void ItemsModule::CurrencyChanged() const {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATETOPFENCETEXT);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
}

int ItemsModule::GetItemsCount(int key) const {
    const std::int32_t* held = dic.Find(key);
    return held ? *held : 0;
}

bool ItemsModule::IsHaveItems(int key) const {
    return dic.Contains(key);
}

void ItemsModule::ClearAll() {
    dic.Clear();
    SaveMessage();
}

std::vector<int> ItemsModule::FindHeld(const RowTest& test) const {
    std::vector<int> out;
    for (const auto& [id, count] : dic) {
        auto row = ItemsData::GetData(id);
        if (row && test(*row)) out.push_back(id);
    }
    return out;
}

std::vector<int> ItemsModule::FindHeldByLevel(const RowTest& test) const {
    std::vector<int> buckets[6];  // levels 6 down to 1
    for (const auto& [id, count] : dic) {
        auto row = ItemsData::GetData(id);
        if (!row || !test(*row)) continue;
        const int level = row->Level.Value();
        // Level 6 goes to bucket 0 and level 1 to bucket 5, so joining the buckets front to back
        // gives descending levels without a sort. The range check keeps the index inside the
        // array, which leaves out rows of level 0 or above 6.
        if (level >= 1 && level <= 6) buckets[6 - level].push_back(id);
    }
    std::vector<int> out;
    for (const auto& bucket : buckets)
        out.insert(out.end(), bucket.begin(), bucket.end());
    return out;
}

std::vector<int> ItemsModule::FindInData(const RowTest& test) {
    return ItemsData::Where(test);
}

std::vector<int> ItemsModule::KnownFirst(const RowTest& test) const {
    std::vector<int> known;
    std::vector<int> unknown;
    HandBookModule& handBook = HandBookModule::Instance();
    // The split comes before the sorting, so that each part is ordered on its own; sorting one
    // joined list could mix unknown items among the known.
    for (int id : FindInData([&test](const ItemsData& r) { return r.Level.Value() != 0 && test(r); }))
        (handBook.HaveKey(id) ? known : unknown).push_back(id);
    std::vector<int> out = MyTool::SortItems(std::move(known));
    std::vector<int> rest = MyTool::SortItems(std::move(unknown));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::vector<int> ItemsModule::FindAllItemsSortByLevel(std::string_view itemType) const {
    // The lambda copies the string_view, not its text; that is enough because the test is finished
    // with before this call returns.
    return FindHeldByLevel([itemType](const ItemsData& r) { return r.Type == itemType; });
}

std::vector<int> ItemsModule::FindAllItemsSortByLevel(std::string_view itemType,
                                                      std::string_view itemType2) const {
    return FindHeldByLevel([=](const ItemsData& r) { return r.Type == itemType || r.Type == itemType2; });
}

std::vector<int> ItemsModule::FindAllItemsDataByLevel(int level) const {
    return FindInData([level](const ItemsData& r) { return r.Level.Value() == level; });
}

std::vector<int> ItemsModule::FindAllItemsDataByLevel_ItemType(std::string_view itemType, int level) const {
    return FindInData([=](const ItemsData& r) { return r.Type == itemType && r.Level.Value() == level; });
}

std::vector<int> ItemsModule::FindAllItemsDataUnderLevel_ItemType(std::string_view itemType,
                                                                  int level) const {
    return FindInData([=](const ItemsData& r) {
        const int l = r.Level.Value();
        return r.Type == itemType && l != 0 && l <= level;
    });
}

std::vector<int> ItemsModule::FindAllItemsFromData_ItemType(std::string_view itemType) const {
    return KnownFirst([itemType](const ItemsData& r) { return r.Type == itemType; });
}

std::vector<int> ItemsModule::FindAllItemsFromData_ItemType(std::string_view itemType,
                                                            std::string_view itemType2) const {
    return KnownFirst([=](const ItemsData& r) { return r.Type == itemType || r.Type == itemType2; });
}

std::vector<int> ItemsModule::FindAllSeed() const {
    return FindHeld(
        [](const ItemsData& r) { return r.Type == itemType_Seed && GrowsInto(r, itemType_Crop); });
}

std::vector<int> ItemsModule::FindAllTreeSeed() const {
    return FindHeld(
        [](const ItemsData& r) { return r.Type == itemType_Seed && GrowsInto(r, itemType_Fruit); });
}

std::vector<int> ItemsModule::FindAllFish() const {
    return FindHeld([](const ItemsData& r) {
        return r.Type == itemType_FreshwaterFish || r.Type == itemType_SaltwaterFish;
    });
}

std::vector<int> ItemsModule::FindAllFry() const {
    return FindHeld([](const ItemsData& r) { return r.Type == itemType_Fry; });
}

std::vector<int> ItemsModule::FindAllFreshwaterFry() const {
    return FindHeld(
        [](const ItemsData& r) { return r.Type == itemType_Fry && GrowsInto(r, itemType_FreshwaterFish); });
}

std::vector<int> ItemsModule::FindAllSaltwaterFry() const {
    return FindHeld(
        [](const ItemsData& r) { return r.Type == itemType_Fry && GrowsInto(r, itemType_SaltwaterFish); });
}

std::vector<int> ItemsModule::FindAllOre() const {
    return FindHeld([](const ItemsData& r) { return r.Type == itemType_Ore; });
}

std::vector<int> ItemsModule::FindAllWood() const {
    return FindHeld([](const ItemsData& r) { return r.Type == itemType_Wood; });
}

}  // namespace KoroGame
