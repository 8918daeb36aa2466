#pragma once
#include "tables/TableSchema.h"

// One plain item (ids below 1000; 1 coin, 2 wood, 3 stone, 4 diamond).

#define SNOUT_ITEMSDATA_COLUMNS(X)                                                                         \
    X(int, ItemID)                 /* key */                                                               \
    X(std::string, Type)           /* kind word: resources, fertilizer, wood, ore, seed, crop, fruit, fry, \
                                      freshwaterFish, saltwaterFish, other; "null" for no real item */     \
    X(std::string, Name)           /* text key of the name */                                              \
    X(Xbool, IsSpecial)            /* not read */                                                          \
    X(Xint, Level)                 /* grade 1 to 6; 0 keeps the row out of item lists */                   \
    X(Xint, TimeNeed)              /* seconds of one growing round (seeds, fry) */                         \
    X(Xint, PerHarvestCount)       /* crops per finished round (seeds) */                                  \
    X(Xint, Round)                 /* growing rounds (seeds, fry) */                                       \
    X(Xint, Price)                 /* the item's value */                                                  \
    X(Xint, CorItemID)             /* related item: a seed's crop or fruit, a fry's fish */                \
    X(std::string, Picture)        /* sprite path of the icon */                                           \
    X(StringArray, AnimatorArrary) /* sprite paths of the growth stages */                                 \
    X(std::string, Introduction)   /* text key of the description; {0} = TimeNeed / 60 */                  \
    X(std::string, NameForData)    /* not read */

class ItemsData {
    SNOUT_TABLE(ItemsData, int, SNOUT_ITEMSDATA_COLUMNS)
};
