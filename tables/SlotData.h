#pragma once
#include "tables/TableSchema.h"

// Every slot the player unlocks or owns.

#define SNOUT_SLOTDATA_COLUMNS(X)                                            \
    X(int, SlotID)           /* key */                                       \
    X(std::string, Type)     /* the slot's kind as text */                   \
    X(std::string, Note)     /* a remark; "building" marks building slots */ \
    X(XintArray, UnlockCost) /* coin costs: entry 0 unlocks; the statuary's entry L raises it from L */

class SlotData {
    SNOUT_TABLE(SlotData, int, SNOUT_SLOTDATA_COLUMNS)
};
