/*
 * Keeps the owned animals as a map from animal id to zoo plot and answers plot queries by scanning
 * it. Placing and freeing both go through SetAnimalToZoo, with plot 0 standing for free, so the
 * free animals are simply those found in plot 0.
 */
#include "state/AnimalModule.h"

#include <string>

#include "engine/Log.h"
#include "state/HandBookModule.h"
#include "state/MyTool.h"
#include "tables/AnimalData.h"

namespace KoroGame {

void AnimalModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void AnimalModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void AnimalModule::AddAnimal(int animalID) {
    // Ownership is tested before anything is written, so obtaining an animal again cannot reset
    // its plot to free.
    if (dic.Contains(animalID)) {
        engine::Log::Info("插入失败，已存在相同animal");
        return;
    }
    if (!AnimalData::GetData(animalID)) {
        engine::Log::Error("AnimalModule.AddAnimal: refused " + std::to_string(animalID) +
                           ", which is no animal");
        return;
    }
    dic.Add(animalID, kFree);
    HandBookModule::Instance().AddHandBook(animalID);
    SaveMessage();
    engine::Log::Info("添加动物" + std::to_string(animalID));
}

void AnimalModule::SetAnimalToZoo(int animalID, int zooID) {
    if (dic.Contains(animalID)) {
        dic.Set(animalID, zooID);
    } else {
        engine::Log::Warning("AnimalModule: animal " + std::to_string(animalID) +
                             " is not owned; it stays out of zoo plot " + std::to_string(zooID));
    }
    SaveMessage();
}

void AnimalModule::FreeAnimal(int animalID) {
    SetAnimalToZoo(animalID, kFree);
}

std::vector<int> AnimalModule::FindAnimals(int zooID) const {
    std::vector<int> ids;
    // There is no index from plot to animal; several animals may share a plot, and each query
    // walks the whole dictionary.
    for (const auto& [id, zoo] : dic)
        if (zoo == zooID) ids.push_back(id);
    return ids;
}

std::vector<int> AnimalModule::FindAllAnimalsFromData() const {
    std::vector<int> known;
    std::vector<int> unknown;
    HandBookModule& handBook = HandBookModule::Instance();
    for (int key : AnimalData::GetKeys())
        (handBook.HaveKey(key) ? known : unknown).push_back(key);
    // Each group is sorted on its own and then joined, which keeps the handbook animals in front
    // however SortItems ranks them against the rest.
    std::vector<int> out = MyTool::SortItems(std::move(known));
    std::vector<int> rest = MyTool::SortItems(std::move(unknown));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace KoroGame
