/*
 * Serves stored integers through an in-memory cache, so a key already read or written is answered
 * without going to the account.
 */
#include "framework/StorageModule.h"

namespace KoroFramework {

std::int32_t StorageModule::LoadInt(StorageKey key, std::int32_t def) {
    auto& datas = Instance().datas;
    if (auto it = datas.find(key); it != datas.end()) return it->second;
    std::int32_t value = def;
    // A failed load leaves the cache untouched, so a later call may use another default.
    if (!Account().TryLoadStruct(KeyName(key), value)) return def;
    Instance().datas[key] = value;
    return value;
}

void StorageModule::SaveInt(StorageKey key, std::int32_t value) {
    Instance().datas[key] = value;
    SaveStruct(key, value);
}

void StorageModule::RemoveInt(StorageKey key) {
    Instance().datas.erase(key);
    RemoveStorage(key);
}

}  // namespace KoroFramework
