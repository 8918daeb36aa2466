/*
 * Collects role ids as dictionary keys, so a repeat is logged, not added a second time.
 */
#include "state/HiredRoleModule.h"

#include <string>

#include "engine/Log.h"

namespace KoroGame {

void HiredRoleModule::AddHiredRole(int key) {
    if (dic.Contains(key))
        engine::Log::Info("已存在角色ID" + std::to_string(key));
    else
        dic.Add(key, 1);
    SaveMessage();
}

}  // namespace KoroGame
