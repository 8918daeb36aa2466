#pragma once
#include "tables/TableSchema.h"

// One text style.

#define SNOUT_STYLEDATA_COLUMNS(X)                     \
    X(int, styleID)        /* key: the style number */ \
    X(std::string, Desc)   /* not read */              \
    X(std::string, Prefab) /* template path of the style */

class StyleData {
    SNOUT_TABLE(StyleData, int, SNOUT_STYLEDATA_COLUMNS)
};
