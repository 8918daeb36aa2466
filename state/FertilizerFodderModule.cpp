/*
 * Keeps one stock for both fertilizer and fodder, told apart by the Type of their table row.
 * Changes go through the shared Stock helpers and are then saved. The lists of what can be made
 * ignore the stock and depend on the table and on the slot level of the matching factory.
 */
#include "state/FertilizerFodderModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "tables/BuildingData.h"
#include "tables/FertilizerFodderData.h"

namespace KoroGame {

namespace {

// The slot level of the factory, where a factory at level 1 counts as level 2.
int FactoryLevel(BuildingData::BuildingEnum factory) {
    const int level = SlotModule::Instance().GetSlotLevel(MyTool::GetbuildingID(factory));
    // Only level 1 is raised; 0 stays 0 and 3 stays 3.
    return level == 1 ? 2 : level;
}

}  // namespace

void FertilizerFodderModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void FertilizerFodderModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void FertilizerFodderModule::Add(int id, int count) {
    if (Stock::RefusedNegative(count, "FertilizerFodderModule.Add", "", id)) return;
    if (!FertilizerFodderData::GetData(id)) {
        engine::Log::Error("FertilizerFodderModule.Add: refused " + std::to_string(id) +
                           ", which is no fertilizer or fodder");
        return;
    }
    Stock::Add(dic, id, count, "FertilizerFodderModule.Add: ");
    SaveMessage();
}

void FertilizerFodderModule::ReduceCount(int key, int count) {
    if (Stock::RefusedNegative(count, "FertilizerFodderModule.ReduceCount", "", key)) return;
    if (Stock::Reduce(dic, key, count, kReduceRule).save) SaveMessage();
}

int FertilizerFodderModule::GetCount(int key) const {
    return Stock::Count(dic, key);
}

std::vector<int> FertilizerFodderModule::FindHeld(int type) const {
    std::vector<int> ids;
    // Goes by the table row alone: the count is not tested, and an id without a row is passed over
    // but stays in the stock.
    for (const auto& [id, count] : dic) {
        auto row = FertilizerFodderData::GetData(id);
        if (row && row->Type.Value() == type) ids.push_back(id);
    }
    return MyTool::SortItems(std::move(ids));
}

std::vector<int> FertilizerFodderModule::FindMakeable(int type, int factoryLevel) {
    return MyTool::SortItems(FertilizerFodderData::Where([=](const FertilizerFodderData& r) {
        const int level = r.Level.Value();
        // Rows of level 1 are left out at every factory level. A level 1 factory arrives here as 2
        // and so gets the rows of level 2; with a plain 1 those would be missing. A factory level
        // of 4 gives levels 2 to 4.
        return r.Type.Value() == type && level != 1 && level <= factoryLevel;
    }));
}

std::vector<int> FertilizerFodderModule::FindAllFertilizer_Make() const {
    return FindMakeable(kFertilizerType, FactoryLevel(BuildingData::BuildingEnum::fertilizer));
}

std::vector<int> FertilizerFodderModule::FindAllFodder_Make() const {
    return FindMakeable(kFodderType, FactoryLevel(BuildingData::BuildingEnum::fodder));
}

}  // namespace KoroGame
