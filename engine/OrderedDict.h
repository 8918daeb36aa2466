#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Error.h"

namespace engine {

namespace nrbf {
template <class T>
struct Codec;
}

// The bucket counts of .NET's hash tables (HashHelpers): a table starts at 3 buckets and grows
// to the first listed prime at least twice its size; past the list, to the next prime p with
// (p - 1) % 101 != 0.
namespace dotnet_hash {

inline constexpr std::int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
inline constexpr std::int32_t kHashPrime = 101;
inline constexpr std::int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

inline bool IsPrime(std::int64_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

inline std::int32_t GetPrime(std::int32_t min) {
    for (std::int32_t p : kPrimes)
        if (p >= min) return p;
    for (std::int64_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsPrime(i) && (i - 1) % kHashPrime != 0) return static_cast<std::int32_t>(i);
    return min;
}

inline std::int32_t ExpandPrime(std::int32_t oldSize) {
    std::int64_t newSize = 2 * static_cast<std::int64_t>(oldSize);
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    return GetPrime(static_cast<std::int32_t>(std::min<std::int64_t>(newSize, INT32_MAX)));
}

// Whether a table of .NET can have `size` buckets (GetPrime of it gives itself back).
inline bool IsBucketCount(std::int32_t size) {
    if (size == kMaxPrimeArrayLength) return true;
    if (size <= kPrimes[std::size(kPrimes) - 1]) {
        for (std::int32_t p : kPrimes)
            if (p == size) return true;
        return false;
    }
    return IsPrime(size) && (size - 1) % kHashPrime != 0;
}

}  // namespace dotnet_hash

// A dictionary in .NET's entry order. Entries sit in slots in the order they were added; a
// removed entry frees its slot, and the next key added takes the slot freed most recently.
// Iteration visits the slots in order, so a key added after removals shows up in the place of
// the most recently removed one. It also keeps what a saved .NET dictionary records: a version
// that counts every add, overwrite (Set), removal and Clear, and the bucket count .NET's table
// would have (3 on the first add, then the next size of dotnet_hash on growth; Clear keeps it).
//
//   OrderedDict<int, int> dic;
//   dic.Set(1001, 5);              // add or overwrite, as .NET's indexer does
//   if (auto* n = dic.Find(1001)) ...
//   for (auto& [id, count] : dic) ...
//
// operator[] returns the value, adding a default one first when the key is missing (which
// counts as an add); writing through the reference is not an overwrite .NET would count, so
// replace values with Set.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedDict {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

  private:
    using Slots = std::vector<std::optional<value_type>>;

  public:
    template <bool Const>
    class Iterator {
        using Owner = std::conditional_t<Const, const Slots, Slots>;

      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = typename OrderedDict::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(Owner* slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
        operator Iterator<true>() const {
            return Iterator<true>(slots_, i_);
        }  // NOLINT: iterator to const_iterator

        reference operator*() const { return *(*slots_)[i_]; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_ && slots_ == o.slots_; }

      private:
        void Skip() {
            while (i_ < slots_->size() && !(*slots_)[i_])
                ++i_;
        }
        Owner* slots_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedDict() = default;
    // Buckets for `capacity` entries up front, as .NET's Dictionary(capacity).
    explicit OrderedDict(std::int32_t capacity) {
        if (capacity < 0) throw Error("OrderedDict: negative capacity");
        if (capacity > 0) buckets_ = dotnet_hash::GetPrime(capacity);
    }
    // Adds the pairs in order, as a .NET collection initializer does.
    OrderedDict(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& [k, v] : pairs)
            Add(k, v);
    }
    OrderedDict(const OrderedDict&) = default;
    OrderedDict(OrderedDict&&) = default;
    OrderedDict& operator=(const OrderedDict& other) {
        if (this != &other) {
            OrderedDict copy(other);
            Swap(copy);
        }
        return *this;
    }
    OrderedDict& operator=(OrderedDict&&) = default;

    void Swap(OrderedDict& other) {
        slots_.swap(other.slots_);
        free_.swap(other.free_);
        index_.swap(other.index_);
        std::swap(version_, other.version_);
        std::swap(buckets_, other.buckets_);
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(slots_.size() - free_.size()); }
    bool Empty() const { return Count() == 0; }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[static_cast<std::size_t>(it->second)]->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedDict*>(this)->Find(key); }
    bool TryGet(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // Throws engine::Error when the key is missing.
    V& At(const K& key) {
        V* v = Find(key);
        if (!v) throw Error("OrderedDict: key not present");
        return *v;
    }
    const V& At(const K& key) const { return const_cast<OrderedDict*>(this)->At(key); }

    // Adds the key, or replaces its value (both count in Version).
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            ++version_;
        } else {
            Insert(key, std::move(value));
        }
    }
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return Insert(key, V{});
    }
    // Throws engine::Error when the key is present already, as .NET's Add does.
    void Add(const K& key, V value) {
        if (Contains(key)) throw Error("OrderedDict: key already present");
        Insert(key, std::move(value));
    }
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::int32_t slot = it->second;
        index_.erase(it);
        slots_[static_cast<std::size_t>(slot)].reset();
        free_.push_back(slot);
        ++version_;
        return true;
    }
    void Clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
        ++version_;
    }

    // New lists, in entry order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(static_cast<std::size_t>(Count()));
        for (const auto& kv : *this)
            keys.push_back(kv.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(static_cast<std::size_t>(Count()));
        for (const auto& kv : *this)
            values.push_back(kv.second);
        return values;
    }

    std::int32_t Version() const { return version_; }
    // 0 until the first add (or a capacity given).
    std::int32_t BucketCount() const { return buckets_; }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The same pairs in the same order (Version and BucketCount aside).
    bool operator==(const OrderedDict& other) const {
        if (Count() != other.Count()) return false;
        auto a = begin();
        auto b = other.begin();
        for (; a != end(); ++a, ++b)
            if (!(a->first == b->first) || !(a->second == b->second)) return false;
        return true;
    }

  private:
    template <class T>
    friend struct nrbf::Codec;

    V& Insert(const K& key, V value) {
        if (buckets_ == 0) buckets_ = dotnet_hash::GetPrime(0);
        std::size_t slot;
        if (!free_.empty()) {
            slot = static_cast<std::size_t>(free_.back());
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            if (static_cast<std::int32_t>(slots_.size()) == buckets_)
                buckets_ = dotnet_hash::ExpandPrime(buckets_);
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, static_cast<std::int32_t>(slot));
        ++version_;
        return slots_[slot]->second;
    }

    // A saved dictionary comes back as a .NET reader rebuilds it: buckets for the saved size,
    // the pairs added in order, then the saved version.
    void RestoreBuckets(std::int32_t hashSize) {
        buckets_ = hashSize > 0 ? dotnet_hash::GetPrime(hashSize) : 0;
    }
    void RestoreVersion(std::int32_t version) { version_ = version; }
    // Room for the pairs of a saved dictionary, added next.
    void Reserve(std::size_t count) {
        slots_.reserve(count);
        index_.reserve(count);
    }

    Slots slots_;
    std::vector<std::int32_t> free_;  // freed slots, the most recent last
    std::unordered_map<K, std::int32_t, Hash, Eq> index_;
    std::int32_t version_ = 0;
    std::int32_t buckets_ = 0;
};

}  // namespace engine
