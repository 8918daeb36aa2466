/*
 * Keeps a set of ids as a dictionary whose key and value match.
 */
#include "state/FryTechnologyModule.h"

namespace KoroGame {

void FryTechnologyModule::AddFry(int key) {
    if (!dic.Contains(key)) dic.Add(key, key);
    SaveMessage();
}

void FryTechnologyModule::DeleteFry(int key) {
    dic.Remove(key);
    SaveMessage();
}

}  // namespace KoroGame
