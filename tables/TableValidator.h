#pragma once
#include <string>
#include <vector>

#include "tables/TableSet.h"

namespace tables {

// A broken rule of the table content.
struct TableFinding {
    std::string rule;    // the rule's name (see TableValidator)
    std::string table;   // the table of the row at fault
    std::string key;     // the row's key as text; empty for a rule about a whole table
    std::string column;  // the column at fault; empty when the finding is about the row's key
    std::string message;

    // "[rule] Table key: message"
    std::string Text() const;
};

// Checks the links between the tables and the orders the game relies on. The rules:
//   order           RoleData ascends by Potential; RoleEntryData ascends by Value within each
//                   EntryType.
//   id-block        each item-like table's ids lie in its block of the item id space; a
//                   weapon's WeaponType agrees with its id range; adventure levels and visitor
//                   kinds are numbered 1, 2, 3 ... without gaps.
//   list-end        an id list that ends at its first 0 holds no further id after that 0.
//   parallel-count  every used entry of a list has its entry in the parallel list (counts,
//                   values, rates, letters, per-level lists), and counts are above 0.
//   reference       every id that a row names has its row (items of any kind, skills, bonus
//                   rows, fights, events, enemies, pigs, slots, kings, tradesmen).
//   weapon-pool     every drawing has weapons of its DrawingType and WeaponLevel to forge.
//   fight-pool      every level's fights find enemies of their EnemyLevel (and a boss for a
//                   boss step).
//   pig-animation   every animation name the walking pig plays has its PigAnimationData row.
//   reward-kind     rewards name only kinds that a module receives (pigs only where they are
//                   granted one by one: tasks and achievements).
//   required-row    the rows the code asks for by fixed id or member exist.
//   enum-text       texts that name an enumeration member or a kind word name one exactly.
//   item-levels     fish, wood and ore each have items of levels 1 to 5.
// and the content rules of ContentRules.h (id-layout, language, reachable and more required rows).
class TableValidator {
  public:
    static std::vector<TableFinding> Validate(const TableSet& set);
};

}  // namespace tables
