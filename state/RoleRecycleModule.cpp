/*
 * Keeps pig records by role id, sharing the objects instead of copying them. Loading filters out
 * null entries and AddRole refuses them, so a null from GetRole means that the id is not stored.
 */
#include "state/RoleRecycleModule.h"

#include <string>

#include "engine/Log.h"

namespace KoroGame {

void RoleRecycleModule::LoadMessage() {
    LoadStructValue(save, dic);
    for (int key : dic.Keys()) {
        // Keys are walked instead of the entries because the loop removes from dic as it goes.
        if (dic.At(key)) continue;
        engine::Log::Error("RoleRecycleModule: the saved pig " + std::to_string(key) +
                           " has no record; it is dropped");
        dic.Remove(key);
    }
}

void RoleRecycleModule::AddRole(int key, std::shared_ptr<RoleSeri> role) {
    if (!role) {
        engine::Log::Error("RoleRecycleModule.AddRole: no record given for pig " + std::to_string(key));
        return;
    }
    // On a duplicate, role is not moved into dic, so the caller's record and the stored one may be
    // different objects.
    if (dic.Contains(key)) {
        engine::Log::Info("角色回收已存在角色ID" + std::to_string(key));
    } else {
        dic.Add(key, std::move(role));
        engine::Log::Info("角色回收新增角色" + std::to_string(key));
    }
    SaveMessage();
}

void RoleRecycleModule::RemoveRole(int key) {
    if (!dic.Remove(key)) engine::Log::Info("角色回收不存在角色" + std::to_string(key));
    SaveMessage();
}

std::shared_ptr<RoleSeri> RoleRecycleModule::GetRole(int key) const {
    if (const std::shared_ptr<RoleSeri>* held = dic.Find(key)) return *held;
    engine::Log::Info("回收角色里无角色" + std::to_string(key));
    return nullptr;
}

}  // namespace KoroGame
