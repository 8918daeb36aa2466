#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tables {

// The positions of a table's keys, by their hashes in an open table of at least twice their
// count: a lookup is one probe or two, and the index is one block (no node per key). It keeps
// positions only; the keys stay in the list it was built from, which is passed to each lookup.
template <typename Key>
class KeyIndex {
  public:
    // A text key is looked up by view.
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    // Indexes every key of `keys`; false when a key appears twice (the index is then unusable).
    bool Build(const std::vector<Key>& keys) {
        int bits = 4;
        while ((std::size_t{1} << bits) < 2 * keys.size())
            ++bits;
        shift_ = 64 - bits;
        mask_ = (std::size_t{1} << bits) - 1;
        slots_.assign(mask_ + 1, 0);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::size_t at = Start(keys[i]);
            for (; slots_[at] != 0; at = (at + 1) & mask_)
                if (keys[slots_[at] - 1] == keys[i]) return false;
            slots_[at] = static_cast<std::uint32_t>(i + 1);
        }
        return true;
    }

    // The position of the key in `keys` (the list the index was built from), or nothing.
    std::optional<std::size_t> Find(const std::vector<Key>& keys, Lookup key) const {
        if (slots_.empty()) return std::nullopt;
        for (std::size_t at = Start(key); slots_[at] != 0; at = (at + 1) & mask_)
            if (Lookup(keys[slots_[at] - 1]) == key) return slots_[at] - 1;
        return std::nullopt;
    }

  private:
    std::size_t Start(Lookup key) const {
        std::uint64_t hash;
        if constexpr (std::is_enum_v<Key>)
            hash = static_cast<std::uint64_t>(static_cast<std::int64_t>(key));
        else
            hash = static_cast<std::uint64_t>(std::hash<Lookup>{}(key));
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    std::vector<std::uint32_t> slots_;  // a key's position + 1; 0 for a free slot
    int shift_ = 60;
    std::size_t mask_ = 0;
};

// A table's rows as its reader keeps them: keys and rows in blob order and the index of the
// keys. The rows of a blob share one block of the table: a row held anywhere keeps that block.
template <typename Rec>
struct TableRows {
    using Key = typename Rec::TableKey;
    std::vector<Key> keys;
    std::vector<std::shared_ptr<const Rec>> rows;  // null where the blob holds null
    KeyIndex<Key> index;
};

}  // namespace tables
