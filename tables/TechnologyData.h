#pragma once
#include "tables/TableSchema.h"

// One life technology (ids 8000 to 8999).

#define SNOUT_TECHNOLOGYDATA_COLUMNS(X)                                                                     \
    X(int, TechnologyID)           /* key */                                                                \
    X(std::string, TechnologyName) /* text key of the name */                                               \
    X(std::string, Picture)        /* sprite path; empty: none */                                           \
    X(Xbool, IsHighLevel)          /* starts locked; unlocked by the plain technology of the same target */ \
    X(Xint, TargetTechnology)      /* effect id raised on completion */                                     \
    X(Xint, TechnologyLevel)       /* building level whose tab lists it */                                  \
    X(Xint, Value)                 /* size of the effect */                                                 \
    X(XintArray, ResourcesID)      /* item ids shown as the cost; 0 is not shown */                         \
    X(XintArray, ResourcesCount)   /* amount per position, charged as item i + 1 */                         \
    X(Xint, TimeNeed)              /* research seconds */                                                   \
    X(std::string, Introduction)   /* text key of the description; {0} = Value */

class TechnologyData {
    SNOUT_TABLE(TechnologyData, int, SNOUT_TECHNOLOGYDATA_COLUMNS)
};
