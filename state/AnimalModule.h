#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

namespace KoroGame {

// The zoo animals the player owns, each once for good: animal id (an AnimalData row) to the id
// of the zoo plot it lives in, 0 while it is free. Saved whole under "ANIMALDIC"
// (Dictionary<int, int>) after every change. An animal obtained is marked in the handbook.
class AnimalModule : public StateModule<AnimalModule> {
  public:
    static constexpr std::string_view save = "ANIMALDIC";
    static constexpr int kFree = 0;

    void LoadMessage();
    void SaveMessage();

    // A new animal enters as free, is marked in the handbook and saved, then "添加动物{0}" is
    // logged. One owned already is left where it lives ("插入失败，已存在相同animal", no save);
    // an id without an AnimalData row is refused with a log.
    void AddAnimal(int animalID);
    // An owned animal now lives in zoo plot `zooID` (0 frees it); saves in every case. An animal
    // not owned is logged and left out.
    void SetAnimalToZoo(int animalID, int zooID);
    // An owned animal becomes free; saves in every case.
    void FreeAnimal(int animalID);

    // The animals living in the zoo plot, in dictionary order.
    std::vector<int> FindAnimals(int zooID) const;
    // The free animals, in dictionary order.
    std::vector<int> FindAllFreeAnimals() const { return FindAnimals(kFree); }
    // Every animal owned, in dictionary order.
    std::vector<int> FindAllAnimals() const { return dic.Keys(); }
    // Every AnimalData id: those in the handbook first, then the others, each part ordered by
    // MyTool::SortItems.
    std::vector<int> FindAllAnimalsFromData() const;
    int GetAnimalCount() const { return dic.Count(); }
    bool HaveKey(int key) const { return dic.Contains(key); }

    // Empties the animals in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
