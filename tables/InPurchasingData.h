#pragma once
#include "tables/TableSchema.h"

// One offer of the in-game store (ids 20000 to 20999); paid in game items only.

#define SNOUT_INPURCHASINGDATA_COLUMNS(X)                                      \
    X(int, ID)                       /* key */                                 \
    X(std::string, StoreID)          /* product id; not read in play */        \
    X(std::string, Name)             /* text key of the name */                \
    X(std::string, Type)             /* giftBag, diamond or coin */            \
    X(std::string, Icon)             /* sprite path */                         \
    X(std::string, CostType)         /* not read */                            \
    X(Xint, CostID)                  /* item id of the price */                \
    X(Xint, CostCount)               /* amount of the price */                 \
    X(XintArray, ItemsID)            /* goods item ids; ends at the first 0 */ \
    X(XintArray, ItemsCount)         /* amount of each good */                 \
    X(Xint, DailyMaxKey)             /* not read */                            \
    X(Xbool, FirstRechargeEffect)    /* not read */                            \
    X(Xint, FirstRechargeExtraDrop)  /* not read */                            \
    X(Xbool, TotalFirstChargeEffect) /* not read */                            \
    X(std::string, AnalyticName)     /* not read in play */                    \
    X(Xfloat, AnalyticValue)         /* not read in play */

class InPurchasingData {
    SNOUT_TABLE(InPurchasingData, int, SNOUT_INPURCHASINGDATA_COLUMNS)
};
