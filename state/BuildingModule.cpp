/*
 * Records a home building as built, keeping the marker of the first record when the same key comes
 * again.
 */
#include "state/BuildingModule.h"

#include <string>

#include "engine/Log.h"
#include "framework/AccountModule.h"

namespace KoroGame {

void BuildingModule::AddBuilding(int key) {
    if (dic.Contains(key))
        engine::Log::Warning("已存在建筑" + std::to_string(key));
    else
        dic.Add(key, AccountModule::Instance().IshighLevelAccount() ? 5 : 1);
    SaveMessage();
}

}  // namespace KoroGame
