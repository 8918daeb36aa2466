#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/AccountModule.h"
#include "framework/StorageKey.h"
#include "tables/Module.h"

namespace KoroFramework {

// A small store keyed by StorageKey, per user: a key's entry is the member's name, optionally
// followed by an index in decimal digits, then the user id (LogicDict with the index 3 for the
// user u1 is "LogicDict3u1"). Everything goes through AccountModule; the integer operations also
// keep a cache in the module.
class StorageModule : public Module<StorageModule> {
  public:
    void Init() override {}

    // The integers read or written through LoadInt/SaveInt.
    std::unordered_map<StorageKey, std::int32_t> datas;

    // The key name without the user id.
    static std::string KeyName(StorageKey key) { return std::string(StorageKeyName(key)); }
    static std::string KeyName(StorageKey key, int index) { return KeyName(key) + std::to_string(index); }

    template <class T>
    static bool SaveStruct(StorageKey key, const T& data) {
        return Account().SaveStruct(KeyName(key), data);
    }
    template <class T>
    static bool SaveStruct(StorageKey key, int index, const T& data) {
        return Account().SaveStruct(KeyName(key, index), data);
    }

    // Throw engine::Error when the entry is missing or unreadable.
    template <class T>
    static T LoadStruct(StorageKey key) {
        return Account().LoadStruct<T>(KeyName(key));
    }
    template <class T>
    static T LoadStruct(StorageKey key, int index) {
        return Account().LoadStruct<T>(KeyName(key, index));
    }

    // The stored value, or `def` when there is none; nothing is written. An unreadable entry is
    // logged and kept aside (see DataTools) and gives `def` too.
    template <class T>
    static T LoadStructDef(StorageKey key, T def) {
        return LoadDef(KeyName(key), std::move(def));
    }
    template <class T>
    static T LoadStructDef(StorageKey key, int index, T def) {
        return LoadDef(KeyName(key, index), std::move(def));
    }

    static bool HasStruct(StorageKey key) { return Account().HasStruct(KeyName(key)); }
    static bool HasStruct(StorageKey key, int index) { return Account().HasStruct(KeyName(key, index)); }
    // Deletes the entry when it exists.
    static void RemoveStorage(StorageKey key) { Remove(KeyName(key)); }
    static void RemoveStorage(StorageKey key, int index) { Remove(KeyName(key, index)); }

    // Integers through the cache: a cached value first; else a stored one (as a structured
    // integer), which is cached; else `def`, not cached.
    static std::int32_t LoadInt(StorageKey key, std::int32_t def);
    // Caches `value` and saves it as a structured integer.
    static void SaveInt(StorageKey key, std::int32_t value);
    // Drops the cached value and deletes the entry.
    static void RemoveInt(StorageKey key);

  private:
    static KoroGame::AccountModule& Account() { return KoroGame::AccountModule::Instance(); }
    static void Remove(const std::string& name) {
        if (Account().HasStruct(name)) Account().RemoveStruct(name);
    }
    template <class T>
    static T LoadDef(const std::string& name, T def) {
        Account().TryLoadStruct(name, def);
        return def;
    }
};

}  // namespace KoroFramework
