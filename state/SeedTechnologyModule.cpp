/*
 * Uses dic as a set: each id is its own value, so FindAllSeed needs only the keys, which MyTool
 * sorts.
 */
#include "state/SeedTechnologyModule.h"

#include "state/MyTool.h"

namespace KoroGame {

void SeedTechnologyModule::AddSeed(int key) {
    if (!dic.Contains(key)) dic.Add(key, key);
    SaveMessage();
}

void SeedTechnologyModule::DeleteSeed(int key) {
    dic.Remove(key);
    SaveMessage();
}

std::vector<int> SeedTechnologyModule::FindAllSeed() const {
    return MyTool::SortItems(dic.Keys());
}

}  // namespace KoroGame
