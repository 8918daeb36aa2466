#pragma once
#include "tables/TableSchema.h"

// Work-cycle time of a fishing spot, seed-making box or fry-making box.

#define SNOUT_OTHERTIMERDATA_COLUMNS(X)                             \
    X(int, SlotID)       /* key: the slot id, also its timer key */ \
    X(std::string, Note) /* designer's note; not read */            \
    X(Xint, Time)        /* seconds of one work cycle */

class OtherTimerData {
    SNOUT_TABLE(OtherTimerData, int, SNOUT_OTHERTIMERDATA_COLUMNS)
};
