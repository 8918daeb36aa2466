#pragma once
#include "tables/TableSchema.h"

// One pig (ids 4000 to 4999). The first two rows are the starting pigs; rows ascend by Potential.

#define SNOUT_ROLEDATA_COLUMNS(X)                                                          \
    X(int, RoleID)            /* key */                                                    \
    X(std::string, Gender)    /* not read */                                               \
    X(std::string, Name)      /* text key of the name */                                   \
    X(Xbool, EventPig)        /* not read */                                               \
    X(Xint, Potential)        /* grade 1 to 5 */                                           \
    X(Xint, PP)               /* stamina of a new pig */                                   \
    X(Xint, PP_Max)           /* not read */                                               \
    X(std::string, Picture)   /* sprite path of the portrait */                            \
    X(Xint, Power)            /* base power */                                             \
    X(Xint, Intelligence)     /* base intelligence */                                      \
    X(Xint, Diligent)         /* base diligence */                                         \
    X(Xint, Luck)             /* base luck */                                              \
    X(Xint, All)              /* not read */                                               \
    X(Xint, Power_Max)        /* cap of power */                                           \
    X(Xint, Intelligence_Max) /* cap of intelligence */                                    \
    X(Xint, Diligent_Max)     /* cap of diligence */                                       \
    X(Xint, Luck_Max)         /* cap of luck */                                            \
    X(Xint, All_Max)          /* not read */                                               \
    X(XintArray, GiftRequire) /* gift item ids that invite the pig; ends at the first 0 */ \
    X(XintArray, GiftCount)   /* count of each gift */                                     \
    X(std::string, Introduce) /* text key of the description */

class RoleData {
    SNOUT_TABLE(RoleData, int, SNOUT_ROLEDATA_COLUMNS)
};
