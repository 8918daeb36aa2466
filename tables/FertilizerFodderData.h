#pragma once
#include "tables/TableSchema.h"

// One fertilizer (Type 0) or fodder (Type 1) (ids 19000 to 19999).

#define SNOUT_FERTILIZERFODDERDATA_COLUMNS(X)                                      \
    X(int, ID)              /* key */                                              \
    X(std::string, Name)    /* text key of the name */                             \
    X(Xint, Level)          /* item level; level 1 is never made in a factory */   \
    X(Xint, Type)           /* 0 fertilizer, 1 fodder */                           \
    X(std::string, Picture) /* sprite path of the icon */                          \
    X(Xint, PerGroupCount)  /* items of one batch */                               \
    X(Xint, MakeTime)       /* seconds per item */                                 \
    X(Xint, TimeReduce)     /* percent points off the growing time */              \
    X(Xint, CountAddition)  /* percent points on the harvest count (farm plots) */ \
    X(Xint, ResourceID)     /* item id of a batch's price */                       \
    X(Xint, ResourceCount)  /* amount of that price */                             \
    X(std::string, Message) /* text key of the description; {0} TimeReduce, {1} CountAddition */

class FertilizerFodderData {
    SNOUT_TABLE(FertilizerFodderData, int, SNOUT_FERTILIZERFODDERDATA_COLUMNS)
};
