#pragma once
#include "tables/TableSchema.h"

// One trade route (ids 16000 to 16999); per-level lists hold five entries.

#define SNOUT_TRADEROUTESDATA_COLUMNS(X)                                                    \
    X(int, TradeRouteID)          /* key */                                                 \
    X(std::string, TradeName)     /* text key of the name */                                \
    X(Xint, TradeType)            /* 0 fixed, 1 temporary */                                \
    X(Xint, LevelMax)             /* temporary: the trade centre level where it is found */ \
    X(std::string, Icon)          /* sprite path */                                         \
    X(std::string, Map)           /* sprite path of the route map */                        \
    X(Xint, Resources1)           /* item id of the goods sent */                           \
    X(Xint, Resources2)           /* item id of the goods brought back */                   \
    X(XintArray, Resources1Count) /* per level: goods sent */                               \
    X(XfloatArray, Rate)          /* per level: exchange rate */                            \
    X(Xint, Count)                /* amount shown on a temporary route */                   \
    X(Xint, TimeNeed)             /* seconds of a level-1 run */                            \
    X(Xint, TimeAdd)              /* seconds added per level above 1 */                     \
    X(Xint, UpgradeCost)          /* coins from level 1 to 2 */                             \
    X(Xint, CostAdd)              /* coins added per level above 1 */                       \
    X(std::string, Message)       /* text key of the description format */

class TradeRoutesData {
    SNOUT_TABLE(TradeRoutesData, int, SNOUT_TRADEROUTESDATA_COLUMNS)
};
