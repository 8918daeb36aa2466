#pragma once
#include "tables/TableSchema.h"

// One special event of a level (ids 12000 to 12999; 12012 is the ending).

#define SNOUT_SPECIALEVENTDATA_COLUMNS(X)                                \
    X(int, SpecialID)         /* key */                                  \
    X(std::string, Message)   /* text key of the name and description */ \
    X(XintArray, RewardID)    /* reward item ids; ends at the first 0 */ \
    X(XintArray, RewardCount) /* count of each reward */                 \
    X(std::string, Path)      /* template path of the event's animated scene */

class SpecialEventData {
    SNOUT_TABLE(SpecialEventData, int, SNOUT_SPECIALEVENTDATA_COLUMNS)

  public:
    static constexpr std::string_view kSourceName = "LevelEventData";
};
