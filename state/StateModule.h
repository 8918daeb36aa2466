#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/OrderedDict.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "framework/SaveStore.h"
#include "state/Stock.h"
#include "tables/Module.h"

namespace KoroGame {

// The pattern every player-state module follows, in one place:
//   - `Instance()` from the registry (KoroFramework::Module);
//   - `Init` calls `LoadMessage`;
//   - a load writes the freshly constructed default first when the key is missing, then reads
//     the stored value (an unreadable one is logged, kept aside under key + ".unreadable", and
//     the default stays);
//   - `SaveMessage` writes the whole value after every change.
// The helpers take per-user keys; AccountModule appends the logged-in user id.
template <typename Self>
class StateModule : public KoroFramework::Module<Self> {
  public:
    void Init() override { static_cast<Self*>(this)->LoadMessage(); }

  protected:
    static AccountModule& Account() { return AccountModule::Instance(); }

    // Structured values (dictionaries, records, dates, boxed integers).
    template <typename T>
    static void LoadStructValue(std::string_view key, T& value) {
        if (!Account().HasKey(key)) Account().SaveStruct(key, value);
        Account().TryLoadStruct(key, value);
    }
    template <typename T>
    static void SaveStructValue(std::string_view key, const T& value) {
        Account().SaveStruct(key, value);
    }

    // Plain integers and texts, 0 and "" when absent.
    static void LoadIntValue(std::string_view key, std::int32_t& value) {
        if (!Account().HasKey(key)) Account().SaveInt(key, value);
        value = Account().LoadInt(key);
    }
    static void SaveIntValue(std::string_view key, std::int32_t value) { Account().SaveInt(key, value); }
    static void LoadStringValue(std::string_view key, std::string& value) {
        if (!Account().HasKey(key)) Account().SaveString(key, value);
        value = Account().LoadString(key);
    }
    static void SaveStringValue(std::string_view key, std::string_view value) {
        Account().SaveString(key, value);
    }

    // `held` plus `count` (not negative), stopped at the top of the int range; see Stock::CappedSum.
    static std::int32_t CappedSum(std::int32_t held, std::int32_t count, const std::string& where) {
        return Stock::CappedSum(held, count, where);
    }

    // A date saved as ISO 8601 local text ("yyyy-MM-ddTHH:mm:ss"). Nothing when the key is
    // missing or its entry cannot be read; `unreadable` (when given) tells the two apart. An
    // entry that is no text is reported by the store read, a text that is no date here; both are
    // kept aside under key + ".unreadable".
    static std::optional<engine::DateTime> LoadDateValue(std::string_view key, bool* unreadable = nullptr) {
        if (unreadable) *unreadable = false;
        if (!Account().HasKey(key)) return std::nullopt;
        const std::string storeKey = Account().Key(key);
        const bool isText = KoroFramework::SaveStore::Prefs().KindOf(storeKey) == engine::Prefs::Kind::String;
        const std::string text = Account().LoadString(key);
        std::optional<engine::DateTime> date = isText ? engine::DateTime::ParseIso(text) : std::nullopt;
        if (!date) {
            if (isText)
                KoroFramework::DataTools::KeepUnreadable(
                    storeKey, "\"" + text + "\" is not a yyyy-MM-ddTHH:mm:ss date");
            if (unreadable) *unreadable = true;
        }
        return date;
    }
    // Saves the current date-time as ISO text and returns it.
    static engine::DateTime SaveDateValue(std::string_view key) {
        const engine::DateTime now = engine::Clock::Now();
        SaveStringValue(key, now.ToIso());
        return now;
    }
};

// The commonest module: one dictionary `dic` saved under the key `Self::save`. A module whose
// ClearAll differs (memory only, or nothing) overrides it.
template <typename Self, typename K, typename V>
class DicModule : public StateModule<Self> {
  public:
    engine::OrderedDict<K, V> dic;

    void LoadMessage() { this->LoadStructValue(Self::save, dic); }
    void SaveMessage() { this->SaveStructValue(Self::save, dic); }
    // Empties the dictionary and saves the empty one.
    void ClearAll() {
        dic.Clear();
        static_cast<Self*>(this)->SaveMessage();
    }
    bool HaveKey(const K& id) const { return dic.Contains(id); }
    // The held ids in dictionary order; the caller owns the list.
    std::vector<K> GetKeys() const { return dic.Keys(); }
};

}  // namespace KoroGame
