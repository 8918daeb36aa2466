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
    if (count < 0) {
        engine::Log::Error("FertilizerFodderModule.Add: refused a negative amount " + std::to_string(count) +
                           " of " + std::to_string(id));
        return;
    }
    if (!FertilizerFodderData::GetData(id)) {
        engine::Log::Error("FertilizerFodderModule.Add: refused " + std::to_string(id) +
                           ", which is no fertilizer or fodder");
        return;
    }
    if (const std::int32_t* held = dic.Find(id)) {
        dic.Set(id, CappedSum(*held, count, "FertilizerFodderModule.Add: " + std::to_string(id)));
    } else {
        dic.Add(id, count);
    }
    SaveMessage();
}

void FertilizerFodderModule::ReduceCount(int key, int count) {
    if (count < 0) {
        engine::Log::Error("FertilizerFodderModule.ReduceCount: refused a negative amount " +
                           std::to_string(count) + " of " + std::to_string(key));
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

int FertilizerFodderModule::GetCount(int key) const {
    const std::int32_t* held = dic.Find(key);
    return held ? *held : 0;
}

std::vector<int> FertilizerFodderModule::FindHeld(int type) const {
    std::vector<int> ids;
    for (const auto& [id, count] : dic) {
        auto row = FertilizerFodderData::GetData(id);
        if (row && row->Type.Value() == type) ids.push_back(id);
    }
    return MyTool::SortItems(std::move(ids));
}

std::vector<int> FertilizerFodderModule::FindMakeable(int type, int factoryLevel) {
    std::vector<int> ids;
    for (int key : FertilizerFodderData::GetKeys()) {
        auto row = FertilizerFodderData::GetData(key);
        if (!row || row->Type.Value() != type) continue;
        const int level = row->Level.Value();
        if (level != 1 && level <= factoryLevel) ids.push_back(key);
    }
    return MyTool::SortItems(std::move(ids));
}

std::vector<int> FertilizerFodderModule::FindAllFertilizer_Make() const {
    return FindMakeable(kFertilizerType, FactoryLevel(BuildingData::BuildingEnum::fertilizer));
}

std::vector<int> FertilizerFodderModule::FindAllFodder_Make() const {
    return FindMakeable(kFodderType, FactoryLevel(BuildingData::BuildingEnum::fodder));
}

}  // namespace KoroGame
