#pragma once
#include "tables/TableSchema.h"

// One loading-screen tip (ids 21000 to 21999).

#define SNOUT_TIPSDATA_COLUMNS(X)     \
    X(int, TipsID)          /* key */ \
    X(std::string, Chinese) /* text key of the tip */

class TipsData {
    SNOUT_TABLE(TipsData, int, SNOUT_TIPSDATA_COLUMNS)
};
