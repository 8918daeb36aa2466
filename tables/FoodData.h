#pragma once
#include "tables/TableSchema.h"

// One restaurant dish (ids 3000 to 3999).

#define SNOUT_FOODDATA_COLUMNS(X)                                        \
    X(int, FoodID)           /* key */                                   \
    X(std::string, FoodName) /* text key of the name */                  \
    X(std::string, Picture)  /* sprite path */                           \
    X(Xint, FoodLevel)       /* item level */                            \
    X(Xint, Price)           /* coins per dish sold; the item's value */ \
    X(Xint, Time)            /* cooking seconds per dish */              \
    X(XintArray, Resources)  /* ingredient item ids; 0 is skipped */     \
    X(XintArray, Count)      /* amount of each ingredient */             \
    X(std::string, Message)  /* text key of the description */

class FoodData {
    SNOUT_TABLE(FoodData, int, SNOUT_FOODDATA_COLUMNS)
};
