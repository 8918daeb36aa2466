#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "tables/TableSet.h"
#include "tables/TableValidator.h"

namespace tables {

// The languages in which every text key must have a text of its own (the LanguageData
// columns): all seven languages the game offers.
inline constexpr std::array<std::string_view, 7> kCoveredLanguages = {"zh", "en", "zhTW", "ja",
                                                                      "ko", "es", "pt"};

// The text keys that the code looks up itself (window texts, messages, announcements), beside
// the keys that table cells name.
const std::vector<std::string_view>& CodeTextKeys();

// The rules of the content that the game's fixed ids, layouts and paths of play rely on:
//   id-layout   slot ids of every plot kind run from the first id that the lands, the zoo, the
//               factories and the building plots count from; the reminder ranges, worker places
//               and per-slot rows match the slots; adventure levels lie in the areas the level
//               map numbers (8 levels in areas 1 to 4, 12 in areas 5 and 6, then the end row of
//               area 7); every king has six goodwill steps; islands 1 to 5 each hold a ladder of
//               consecutive level ids.
//   required-row  the rows the code asks for by a fixed id (items, fertilizer and fodder, kings
//               of every area, every level up to the end row).
//   language    every text key that the content or the code names has a LanguageData row with a
//               text in each of kCoveredLanguages.
//   reachable   every animal and fertilizer monster is granted somewhere; every item a task
//               collects, a dish or a king asks for can be had; enough pigs for the dismissal
//               rule; dishes and temporary trade routes for every level; a building plot for
//               every home building; no task grants a starting pig.
void CheckContentRules(const TableSet& set, std::vector<TableFinding>& findings);

}  // namespace tables
