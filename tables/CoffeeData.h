#pragma once
#include "tables/TableSchema.h"

// One coffee (ids 25000 to 25999).

#define SNOUT_COFFEEDATA_COLUMNS(X)                        \
    X(int, CoffeeID)           /* key */                   \
    X(std::string, CoffeeName) /* text key of the name */  \
    X(Xint, Level)             /* item level */            \
    X(Xint, Price)             /* the item's value */      \
    X(std::string, Icon)       /* sprite path */           \
    X(Xint, Value)             /* stamina one cup gives */ \
    X(std::string, Message)    /* text key of the description */

class CoffeeData {
    SNOUT_TABLE(CoffeeData, int, SNOUT_COFFEEDATA_COLUMNS)
};
