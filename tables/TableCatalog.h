#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// What can be done with a table picked by its record class name.
struct TableEntry {
    std::string_view name;
    bool intKeyed = false;
    // Creates and loads the table's reader, as its first use does (errors pass on).
    void (*load)() = nullptr;
    // Forgets the table's reader; only for tests.
    void (*reset)() = nullptr;
    // The row of the id through GetData, as std::shared_ptr<const Record>; empty when the table
    // is not keyed by int or has no such row (after the missing-key log).
    std::any (*getRow)(int id) = nullptr;
    // A deep copy of a row held as above, in a new object.
    std::any (*copyRow)(const std::any& row) = nullptr;
    // Sets one cell of the row held as above (which must be a copy nobody else reads) from a
    // text, as the override layer does. The result says what went wrong, if anything.
    enum class SetResult { Done, UnsupportedType, UnknownField, BadText, BadIndex };
    SetResult (*setCell)(std::any& row, std::string_view field, int index, std::string_view text) = nullptr;
};

// Every table in catalog order.
const std::vector<TableEntry>& AllTableEntries();
// The table of that record class name; none for an unknown name.
const TableEntry* FindTable(std::string_view name);
// Forgets every table's reader (tests that switch between blob folders).
void ResetAllTablesForTests();

}  // namespace tables
