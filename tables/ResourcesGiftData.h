#pragma once
#include "tables/TableSchema.h"

// The free gift of one resource (rows 1 coin, 2 wood, 3 stone).

#define SNOUT_RESOURCESGIFTDATA_COLUMNS(X)                \
    X(int, ResourceID)  /* key: the resource's item id */ \
    X(XintArray, Level) /* threshold and amount of each gift level */

class ResourcesGiftData {
    SNOUT_TABLE(ResourcesGiftData, int, SNOUT_RESOURCESGIFTDATA_COLUMNS)
};
