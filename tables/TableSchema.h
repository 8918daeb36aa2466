#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/nrbf/Record.h"
#include "tables/Xvalue.h"

// How a data table declares itself once: its class name, its key, its columns in order (each a
// name and a member of the record), and the enumerations nested in it with their members. The
// reader, the blob codec, the table compiler, the validator and GetDictionary all work from this
// one declaration.
//
//   #define SNOUT_SOUNDDATA_COLUMNS(X)  (each line but the last ending in a backslash)
//       X(int, SoundID)
//       X(std::string, SoundName)
//       X(Xint, Type)
//   class SoundData {
//       SNOUT_TABLE(SoundData, int, SNOUT_SOUNDDATA_COLUMNS)
//   };
//
// The first column is the key; its type is the table's key type (int, std::string or a nested
// enumeration). The other cells are Xint, Xfloat, Xbool, XintArray, XfloatArray, std::string,
// StringArray or a nested enumeration. An empty cell (no text, no list) is written as null in a
// blob and reads back empty: a protected value without stored text (reading 0), an empty text,
// an empty list.

// List cells (.NET arrays Xint[], Xfloat[] and string[]); they behave as std::vector.
using XintArray = engine::nrbf::Array<Xint>;
using XfloatArray = engine::nrbf::Array<Xfloat>;
using StringArray = engine::nrbf::Array<std::string>;

namespace tables {

template <typename Rec>
class TableReader;

// Field name to cell text, in field order (GetDictionary).
using TableDictionary = std::vector<std::pair<std::string, std::string>>;

template <typename E>
struct EnumMember {
    std::string_view name;
    E value;
};

// A nested enumeration of a table, declared with SNOUT_TABLE_ENUM, which gives its .NET type name
// ("FrameData+FrameEnum") and its members in declaration order through two functions found by
// argument-dependent lookup.
template <typename E>
concept TableEnum = std::is_enum_v<E> && requires(E e) {
    { TableEnumClassName(e) } -> std::convertible_to<std::string_view>;
    { TableEnumMembers(e) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

template <TableEnum E>
std::string_view EnumClassName() {
    return TableEnumClassName(E{});
}
template <TableEnum E>
std::span<const EnumMember<E>> EnumMembers() {
    return TableEnumMembers(E{});
}
// The member's name; nothing for a value that no member has.
template <TableEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (auto& m : EnumMembers<E>())
        if (m.value == value) return m.name;
    return std::nullopt;
}
// The member of that exact name (letter case included).
template <TableEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (auto& m : EnumMembers<E>())
        if (m.name == name) return m.value;
    return std::nullopt;
}
// The member's name, or the decimal number of a value that no member has (as .NET prints an
// enumeration value).
template <TableEnum E>
std::string EnumText(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    return std::to_string(static_cast<std::int64_t>(value));
}

// One column: its name and the record's member that holds it.
template <typename Rec, typename T>
struct Column {
    using Record = Rec;
    using Type = T;
    std::string_view name;
    T Rec::*member;
};

template <typename T>
inline constexpr bool kIsColumnType =
    std::is_same_v<T, Xint> || std::is_same_v<T, Xfloat> || std::is_same_v<T, Xbool> ||
    std::is_same_v<T, XintArray> || std::is_same_v<T, XfloatArray> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, StringArray> || std::is_same_v<T, int> || TableEnum<T>;

// The record classes of the tables: what SNOUT_TABLE declares.
template <typename Rec>
concept TableRecord = requires {
    typename Rec::TableKey;
    { Rec::kClassName } -> std::convertible_to<std::string_view>;
    Rec::Columns();
};

// Calls f(column) for every column in declaration order.
template <TableRecord Rec, typename F>
void ForEachColumn(F&& f) {
    std::apply([&](const auto&... column) { (f(column), ...); }, Rec::Columns());
}

template <TableRecord Rec>
constexpr std::size_t ColumnCount() {
    return std::tuple_size_v<decltype(Rec::Columns())>;
}

// The key of a row.
template <TableRecord Rec>
const typename Rec::TableKey& KeyOf(const Rec& row) {
    return row.*(std::get<0>(Rec::Columns()).member);
}

// The text of a key in the missing-key log: an int in decimal, a text unchanged, an enumeration
// value as its member's name or its number.
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, int>) {
        return std::to_string(key);
    } else if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return EnumText(key);
    }
}

// The file name (without ".csv") of a table's source in assets/tables/: its class name, unless
// the table names another file for it in kSourceName. The blob keeps the class name.
template <typename Rec>
constexpr std::string_view SourceName() {
    if constexpr (requires { Rec::kSourceName; })
        return Rec::kSourceName;
    else
        return Rec::kClassName;
}

}  // namespace tables

#define SNOUT_TABLE_ENUM_MEMBER(name, number) name = number,
#define SNOUT_TABLE_ENUM_ENTRY(name, number) ::tables::EnumMember<EnumType>{#name, EnumType::name},

// A nested enumeration of table Owner with the members of LIST(X), each X(name, number).
#define SNOUT_TABLE_ENUM(Owner, Name, LIST)                                                      \
    enum class Name : std::int32_t { LIST(SNOUT_TABLE_ENUM_MEMBER) };                            \
    friend constexpr std::string_view TableEnumClassName(Name) {                                 \
        return #Owner "+" #Name;                                                                 \
    }                                                                                            \
    friend ::engine::nrbf::EnumDesc<Name> NrbfDescribe(const Name*) {                            \
        return {#Owner "+" #Name};                                                               \
    }                                                                                            \
    friend std::span<const ::tables::EnumMember<Name>> TableEnumMembers(Name) {                  \
        using EnumType = Name;                                                                   \
        static constexpr ::tables::EnumMember<Name> kMembers[] = {LIST(SNOUT_TABLE_ENUM_ENTRY)}; \
        return kMembers;                                                                         \
    }

#define SNOUT_TABLE_FIELD(type, name) type name{};
#define SNOUT_TABLE_COLUMN(type, name) ::tables::Column<Self, type>{#name, &Self::name},

// The record class body of table Name keyed by KeyType, with the columns COLUMNS(X), each
// X(type, name), the key first. It declares the fields and the family's static operations,
// which SNOUT_TABLE_DEFINE(Name) defines in the table's source file.
#define SNOUT_TABLE(Name, KeyType, COLUMNS)                                          \
  public:                                                                            \
    using TableKey = KeyType;                                                        \
    COLUMNS(SNOUT_TABLE_FIELD)                                                       \
    static constexpr std::string_view kClassName = #Name;                            \
    static constexpr auto Columns() {                                                \
        using Self = Name;                                                           \
        return std::tuple{COLUMNS(SNOUT_TABLE_COLUMN)};                              \
    }                                                                                \
    /* The shared row of the key (the override layer asked first), or null after */  \
    /* the missing-key log. */                                                       \
    static std::shared_ptr<const Name> GetData(const TableKey& id);                  \
    /* A new list of every key in blob order. */                                     \
    static std::vector<TableKey> GetKeys();                                          \
    /* The keys whose row passes pred(const Name&), in blob order. */                \
    template <typename Pred>                                                         \
    static std::vector<TableKey> Where(const Pred& pred) {                           \
        std::vector<TableKey> out;                                                   \
        for (const TableKey& key : GetKeys()) {                                      \
            std::shared_ptr<const Name> row = GetData(key);                          \
            if (row && pred(*row)) out.push_back(key);                               \
        }                                                                            \
        return out;                                                                  \
    }                                                                                \
    /* The first key in blob order whose row passes pred; nothing when none does. */ \
    template <typename Pred>                                                         \
    static std::optional<TableKey> FirstWhere(const Pred& pred) {                    \
        for (const TableKey& key : GetKeys()) {                                      \
            std::shared_ptr<const Name> row = GetData(key);                          \
            if (row && pred(*row)) return key;                                       \
        }                                                                            \
        return std::nullopt;                                                         \
    }                                                                                \
    static int GetNum();                                                             \
    /* Field name to the text of the cell, for the row of the key. */                \
    static ::tables::TableDictionary GetDictionary(const TableKey& key);             \
    /* Loads the table when it is not loaded yet, and does nothing else. */          \
    static void SaveToFile(const std::string& path);                                 \
                                                                                     \
  private:                                                                           \
    using Name##Reader = ::tables::TableReader<Name>;                                \
                                                                                     \
  public:
