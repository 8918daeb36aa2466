#pragma once
#include "tables/TableSchema.h"

// One trait label of one attribute; rows ascend by Value within each EntryType.

#define SNOUT_ROLEENTRYDATA_COLUMNS(X)                                           \
    X(int, EntryID)           /* key */                                          \
    X(Xint, EntryType)        /* 1 power, 2 intelligence, 3 diligence, 4 luck */ \
    X(Xint, Value)            /* threshold on the attribute cap */               \
    X(std::string, EntryName) /* text key of the label */

class RoleEntryData {
    SNOUT_TABLE(RoleEntryData, int, SNOUT_ROLEENTRYDATA_COLUMNS)
};
