#pragma once
#include "tables/TableSchema.h"

// The id range of a named kind; nothing in the game reads it.

#define SNOUT_IDTYPEDATA_COLUMNS(X)                 \
    X(std::string, Type) /* key: a named kind */    \
    X(Xint, MinID)       /* first id of the kind */ \
    X(Xint, MaxID)       /* last id of the kind */

class IDTypeData {
    SNOUT_TABLE(IDTypeData, std::string, SNOUT_IDTYPEDATA_COLUMNS)
};
