#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"
#include "engine/OrderedDict.h"

namespace KoroGame::Stock {

// The shape the stock modules share: a saved dictionary of id to count (a plain int, or an entry
// with a `count` field), grown by an add, lowered by a reduce and read by a count. What differs
// between the modules is how a reduce treats a request it cannot fully meet, and whether the
// stock is saved after a refusal; each module names its ReduceRule below.
//
// A plain int count is replaced with Set, which .NET's saved dictionary counts in its version;
// an entry's `count` field is written in place, which it does not. Both are kept as the saves
// hold them.

// `held` plus `count` (not negative), stopped at the top of the int range instead of passing it;
// `where` names the entry in the warning logged when it stops ("<where> stops at ...").
inline std::int32_t CappedSum(std::int32_t held, std::int32_t count, const std::string& where) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    const std::int64_t total = static_cast<std::int64_t>(held) + count;
    if (total <= kTop) return static_cast<std::int32_t>(total);
    engine::Log::Warning(where + " stops at " + std::to_string(kTop));
    return static_cast<std::int32_t>(kTop);
}

// Logs "<op>: refused a negative amount <count> of <what><id>" and answers true for a negative
// count; every add and reduce refuses one before touching the stock.
inline bool RefusedNegative(std::int32_t count, std::string_view op, std::string_view what, int id) {
    if (count >= 0) return false;
    engine::Log::Error(std::string(op) + ": refused a negative amount " + std::to_string(count) + " of " +
                       std::string(what) + std::to_string(id));
    return true;
}

// How a reduce treats a request.
struct ReduceRule {
    // A held count falls by the whole amount, also below 0 (and leaves the stock at 0 or less);
    // otherwise a request for more than is held is refused.
    bool lowersPastZero;
    // Whether the stock is saved after a reduce of an id not held / of more than is held.
    bool savesWhenNotHeld;
    bool savesWhenTooFew;
};

namespace ReduceRules {
// Takes only when enough is held; saves whether it took or not.
inline constexpr ReduceRule kEnoughOrSave{false, true, true};
// Takes only when enough is held; a refusal leaves the stock unsaved.
inline constexpr ReduceRule kEnoughOrLeave{false, false, false};
// Takes only when enough is held; an id not held is left unsaved, too few held still saves.
inline constexpr ReduceRule kEnoughHeldOrSave{false, false, true};
// Lowers a held count by whatever is asked; an id not held is left alone; saves always.
inline constexpr ReduceRule kPastZero{true, true, true};
}  // namespace ReduceRules

enum class Outcome { notHeld, tooFew, taken };

// What a reduce did: the outcome, the count left on the entry (0 when not held) and whether the
// module's rule asks for a save.
struct Reduced {
    Outcome outcome;
    std::int32_t left;
    bool save;
};

template <typename V>
std::int32_t CountOf(const V& held) {
    if constexpr (std::is_same_v<V, std::int32_t>)
        return held;
    else
        return held.count;
}

// Puts `n` on the held entry of `id`: a plain count through Set, an entry's field in place.
template <typename K, typename V>
void SetCount(engine::OrderedDict<K, V>& dic, const K& id, V& held, std::int32_t n) {
    if constexpr (std::is_same_v<V, std::int32_t>)
        dic.Set(id, n);
    else
        held.count = n;
}

// The count held; 0 for an id not held.
template <typename K, typename V>
std::int32_t Count(const engine::OrderedDict<K, V>& dic, const K& id) {
    const V* held = dic.Find(id);
    return held ? CountOf(*held) : 0;
}

// Grows a held entry by `count` (stopped at the top of the int range with a warning naming
// `where` and the id) and answers true; answers false for an id not held, which the caller
// enters in its own way.
template <typename K, typename V>
bool GrowHeld(engine::OrderedDict<K, V>& dic, const K& id, std::int32_t count, std::string_view where) {
    V* held = dic.Find(id);
    if (!held) return false;
    SetCount(dic, id, *held, CappedSum(CountOf(*held), count, std::string(where) + std::to_string(id)));
    return true;
}

// A held count grows by `count`, a missing id enters with it (a plain count only).
template <typename K>
void Add(engine::OrderedDict<K, std::int32_t>& dic, const K& id, std::int32_t count, std::string_view where) {
    if (!GrowHeld(dic, id, count, where)) dic.Add(id, count);
}

// Lowers the count of `id` by `count` (not negative) under `rule`; an entry left at 0 or less
// leaves the stock. The caller saves when the answer says so.
template <typename K, typename V>
Reduced Reduce(engine::OrderedDict<K, V>& dic, const K& id, std::int32_t count, const ReduceRule& rule) {
    V* held = dic.Find(id);
    if (!held) return {Outcome::notHeld, 0, rule.savesWhenNotHeld};
    const std::int32_t have = CountOf(*held);
    if (!rule.lowersPastZero && have < count) return {Outcome::tooFew, have, rule.savesWhenTooFew};
    // A loaded stock may hold any count, so the difference is taken wide and kept in the int range.
    const auto left = static_cast<std::int32_t>(std::max<std::int64_t>(
        static_cast<std::int64_t>(have) - count, std::numeric_limits<std::int32_t>::min()));
    SetCount(dic, id, *held, left);
    if (left <= 0) dic.Remove(id);
    return {Outcome::taken, left, true};
}

}  // namespace KoroGame::Stock
