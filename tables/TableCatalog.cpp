/*
 * Gives callers that know a table only by its record class name one uniform set of operations on
 * it. A template fills each entry with lambdas that capture nothing, so the record type disappears
 * behind plain function pointers and std::any. To override a cell, a caller takes a row from
 * getRow, passes it through copyRow and edits the copy with setCell. The entries are built once
 * and shared by the lookup and the reset.
 */
#include "tables/TableCatalog.h"

#include <memory>
#include <type_traits>

#include "engine/NumberText.h"
#include "tables/AllTables.h"
#include "tables/TableReader.h"

// The readers are instantiated in each table's own source file.
#define SNOUT_EXTERN_READER(Name) extern template class ::tables::TableReader<Name>;
SNOUT_ALL_TABLES(SNOUT_EXTERN_READER)
#undef SNOUT_EXTERN_READER

namespace tables {

namespace {

using SetResult = TableEntry::SetResult;

// The new value of one cell (or list element) of type E from a text.
template <typename E>
SetResult ParseInto(E& out, std::string_view text) {
    if constexpr (std::is_same_v<E, Xint>) {
        auto v = engine::NumberText::ParseInt(text);
        if (!v) return SetResult::BadText;
        out = Xint(*v);
    } else if constexpr (std::is_same_v<E, Xfloat>) {
        auto v = engine::NumberText::ParseFloat(text);
        if (!v) return SetResult::BadText;
        out = Xfloat(*v);
    } else if constexpr (std::is_same_v<E, Xbool>) {
        auto v = Xbool().ConvertFromString(text);
        if (!v) return SetResult::BadText;
        out = Xbool(*v);
    } else {
        out = std::string(text);
    }
    return SetResult::Done;
}

// The text is parsed into a fresh value first, so a cell keeps its content on BadText or BadIndex.
// The index counts only for lists and must name an existing element: with 3 elements, 0 to 2 are
// accepted, while -1 and 3 give BadIndex.
template <typename T>
SetResult SetValue(T& cell, int index, std::string_view text) {
    if constexpr (kIsList<T>) {
        using E = typename ListElement<T>::Type;
        if (index < 0 || static_cast<std::size_t>(index) >= cell.size()) return SetResult::BadIndex;
        E value{};
        SetResult r = ParseInto(value, text);
        if (r == SetResult::Done) cell[static_cast<std::size_t>(index)] = std::move(value);
        return r;
    } else if constexpr (kIsXvalue<T> || std::is_same_v<T, std::string>) {
        T value{};
        SetResult r = ParseInto(value, text);
        if (r == SetResult::Done) cell = std::move(value);
        return r;
    } else {
        cell = T{};  // a plain number or an enumeration: no value, so the cell becomes zero
        return SetResult::UnsupportedType;
    }
}

template <typename Rec>
TableEntry Entry() {
    using Row = std::shared_ptr<const Rec>;
    TableEntry e;
    e.name = Rec::kClassName;
    e.intKeyed = std::is_same_v<typename Rec::TableKey, int>;
    e.load = [] { TableReader<Rec>::Instance(); };
    e.reset = [] { TableReader<Rec>::ResetForTests(); };
    e.getRow = [](int id) -> std::any {
        // A table with another key type gives an empty std::any without any lookup.
        if constexpr (std::is_same_v<typename Rec::TableKey, int>) {
            if (Row row = Rec::GetData(id)) return row;
        }
        return {};
    };
    e.copyRow = [](const std::any& row) -> std::any {
        // std::any_cast matches the exact type only, so the new record is stored as Row, a pointer
        // to const; held as std::shared_ptr<Rec> it would be refused by setCell.
        if (auto* held = std::any_cast<Row>(&row); held && *held) return Row(std::make_shared<Rec>(**held));
        return {};
    };
    e.setCell = [](std::any& row, std::string_view field, int index, std::string_view text) {
        auto* held = std::any_cast<Row>(&row);
        if (!held || !*held) return SetResult::UnknownField;
        // The copy was made non-const by copyRow and is read by nobody else yet.
        Rec& copy = const_cast<Rec&>(**held);
        SetResult result = SetResult::UnknownField;
        // Members differ in type, so SetValue is instantiated per column and the name picks one at
        // run time. Without a match the result stays UnknownField.
        ForEachColumn<Rec>([&](const auto& column) {
            if (column.name == field) result = SetValue(copy.*(column.member), index, text);
        });
        return result;
    };
    return e;
}

}  // namespace

const std::vector<TableEntry>& AllTableEntries() {
#define SNOUT_TABLE_ENTRY(Name) Entry<Name>(),
    // Built on the first call and unchanged afterwards, so the pointers from FindTable stay valid.
    static const std::vector<TableEntry> entries{SNOUT_ALL_TABLES(SNOUT_TABLE_ENTRY)};
#undef SNOUT_TABLE_ENTRY
    return entries;
}

const TableEntry* FindTable(std::string_view name) {
    for (const auto& e : AllTableEntries())
        if (e.name == name) return &e;
    return nullptr;
}

void ResetAllTablesForTests() {
    for (const auto& e : AllTableEntries())
        e.reset();
}

}  // namespace tables
