/*
 * Keeps the stock of unplaced decorations and lists it for callers. Adding and reducing go through
 * the shared Stock helpers. The two listing methods are not plain reads: they also drop spent
 * entries from the dictionary and save it.
 */
#include "state/DecorationModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/MyTool.h"

namespace KoroGame {

void DecorationModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void DecorationModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void DecorationModule::AddDecoration(int id, int count) {
    if (Stock::RefusedNegative(count, "DecorationModule.AddDecoration", "", id)) return;
    if (!DecorationData::GetData(id)) {
        engine::Log::Error("DecorationModule.AddDecoration: refused " + std::to_string(id) +
                           ", which is no decoration");
        return;
    }
    Stock::Add(dic, id, count, "DecorationModule.AddDecoration: ");
    SaveMessage();
}

void DecorationModule::ReduceDecoration(int key, int count) {
    if (Stock::RefusedNegative(count, "DecorationModule.ReduceDecoration", "", key)) return;
    // Under kEnoughOrLeave, taking 5 from a held 3 changes nothing and skips the save; taking 3
    // removes the entry.
    if (Stock::Reduce(dic, key, count, kReduceRule).save) SaveMessage();
}

int DecorationModule::GetDecorationCount(int key) const {
    return Stock::Count(dic, key);
}

std::vector<int> DecorationModule::FindAllDecoration(DecorationData::DecorationEnum decorationEnum) {
    std::vector<int> listed;
    // Walk a copy of the keys, so that dropping entries leaves every entry looked at once.
    for (int id : dic.Keys()) {
        auto row = DecorationData::GetData(id);
        // The missing row has to be handled first, because the next branch reads the row's type.
        if (!row) {
            dic.Remove(id);
        } else if (row->DecorationType != decorationEnum) {
            // Leaves entries of other kinds to a call for their own kind, even when their count is
            // 0.
            continue;
        } else if (dic.At(id) > 0) {
            listed.push_back(id);
        } else {
            dic.Remove(id);
        }
    }
    SaveMessage();
    return MyTool::SortItems(std::move(listed));
}

std::vector<int> DecorationModule::FindAllDecoration() {
    std::vector<int> listed;
    // Only the count decides here, without a table lookup, so an id without a row is listed while
    // its count is above 0.
    for (int id : dic.Keys()) {
        if (dic.At(id) > 0) {
            listed.push_back(id);
        } else {
            dic.Remove(id);
        }
    }
    SaveMessage();
    return MyTool::SortItems(std::move(listed));
}

std::vector<int> DecorationModule::FindAllDecorationDataUnderLevel(int level) const {
    return DecorationData::Where([=](const DecorationData& r) { return r.Level.Value() <= level; });
}

}  // namespace KoroGame
