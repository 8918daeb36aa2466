#pragma once
#include "tables/TableSchema.h"

// Pairs farm and fish plots with the worker places of their pigs.

#define SNOUT_LANDANDSLOTDATA_COLUMNS(X)                                         \
    X(int, ID)                    /* key: a plot id or a worker-place slot id */ \
    X(XintArray, CorrespondingID) /* a plot: its worker place; a worker place: its two plots */

class LandAndSlotData {
    SNOUT_TABLE(LandAndSlotData, int, SNOUT_LANDANDSLOTDATA_COLUMNS)
};
