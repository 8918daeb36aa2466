/*
 * Holds uncollected catches per spot: AddFishing appends, ClearFishing drains the list into
 * ItemsModule and saves once at the end. A drained spot keeps its key with an empty list, so both
 * queries test for emptiness as well as for the key.
 */
#include "state/FishingModule.h"

#include <string>

#include "engine/Log.h"
#include "state/ItemsModule.h"
#include "tables/ItemsData.h"

namespace KoroGame {

void FishingModule::AddFishing(int key, int id) {
    if (!ItemsData::GetData(id)) {
        engine::Log::Error("FishingModule.AddFishing: refused the catch " + std::to_string(id) + " at spot " +
                           std::to_string(key) + ", which is no item");
        return;
    }
    std::vector<std::int32_t>* list = dic.Find(key);
    if (!list) {
        dic.Add(key, {});
        // Looked up again because the pointer above is null and the new list lives inside the
        // dictionary.
        list = dic.Find(key);
    }
    list->push_back(id);
    SaveMessage();
}

std::optional<std::vector<std::int32_t>> FishingModule::ShowAllFishing(int key) const {
    const std::vector<std::int32_t>* list = dic.Find(key);
    if (!list || list->empty()) return std::nullopt;
    return *list;
}

bool FishingModule::HaveFish(int key) const {
    const std::vector<std::int32_t>* list = dic.Find(key);
    return list && !list->empty();
}

void FishingModule::ClearFishing(int key) {
    if (dic.Contains(key)) {
        // One id at a time from the back; the list is looked up anew after each grant, whose
        // listeners may reach this module.
        while (true) {
            std::vector<std::int32_t>* list = dic.Find(key);
            if (!list || list->empty()) break;
            const std::int32_t id = list->back();
            // Taken off before the grant, so a listener that comes back here does not find the
            // same entry again.
            list->pop_back();
            ItemsModule::Instance().AddItems(id, 1);
        }
    }
    SaveMessage();
}

}  // namespace KoroGame
