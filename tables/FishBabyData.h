#pragma once
#include "tables/TableSchema.h"

// Roe yield of a fish pond, by fish level.

#define SNOUT_FISHBABYDATA_COLUMNS(X)              \
    X(int, FishLevel)    /* key: the fish level */ \
    X(Xint, FishBabyNum) /* roe (item 501) per harvest */

class FishBabyData {
    SNOUT_TABLE(FishBabyData, int, SNOUT_FISHBABYDATA_COLUMNS)
};
