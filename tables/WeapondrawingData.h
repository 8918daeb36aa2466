#pragma once
#include "tables/TableSchema.h"

// One drawing that the smithy forges into an item (ids 2000 to 2999).

#define SNOUT_WEAPONDRAWINGDATA_COLUMNS(X)                                        \
    X(int, DrawingID)           /* key */                                         \
    X(std::string, DrawingName) /* text key of the name */                        \
    X(std::string, Picture)     /* sprite path of the icon */                     \
    X(Xint, DrawingType)        /* WeaponType of the forged item */               \
    X(Xint, WeaponLevel)        /* level of the forged item and of the drawing */ \
    X(Xint, Time)               /* forging seconds */                             \
    X(Xint, Price)              /* the drawing's value */                         \
    X(XintArray, Resources)     /* material item ids; ends at the first 0 */      \
    X(XintArray, Count)         /* count of each material */                      \
    X(std::string, Message)     /* text key of the description */

class WeapondrawingData {
    SNOUT_TABLE(WeapondrawingData, int, SNOUT_WEAPONDRAWINGDATA_COLUMNS)
};
