#pragma once
#include "tables/TableSchema.h"

// A store page's icon; nothing in the game reads it.

#define SNOUT_STOREPAGEDATA_COLUMNS(X)              \
    X(int, pageIndex)    /* key: the page number */ \
    X(std::string, Icon) /* sprite path */

class StorePageData {
    SNOUT_TABLE(StorePageData, int, SNOUT_STOREPAGEDATA_COLUMNS)
};
