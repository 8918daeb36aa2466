#pragma once
#include "tables/TableSchema.h"

// One war technology (ids 9000 to 9999).

#define SNOUT_WARTECHNOLOGYDATA_COLUMNS(X)                                                                  \
    X(int, WarTechnologyID)        /* key */                                                                \
    X(std::string, TechnologyName) /* text key of the name */                                               \
    X(std::string, Picture)        /* sprite path; empty: none */                                           \
    X(Xbool, IsHighLevel)          /* starts locked; unlocked by the plain technology of the same target */ \
    X(Xint, TargetTechnology)      /* effect id raised on completion */                                     \
    X(Xint, Value)                 /* size of the effect */                                                 \
    X(Xint, TechnologyLevel)       /* building level whose tab lists it */                                  \
    X(XintArray, ResourcesID)      /* item ids shown as the cost; 0 is not shown */                         \
    X(XintArray, ResourcesCount)   /* amount per position, charged as item i + 1 */                         \
    X(Xint, TimeNeed)              /* research seconds */                                                   \
    X(std::string, Introduction)   /* text key of the description; {0} = Value */

class WarTechnologyData {
    SNOUT_TABLE(WarTechnologyData, int, SNOUT_WARTECHNOLOGYDATA_COLUMNS)
};
