#pragma once
#include "tables/TableSchema.h"

// The maximum of one work bonus (rows 1 to 20).

#define SNOUT_ROLEADDITIONDATA_COLUMNS(X)                                   \
    X(int, AdditionID)            /* key: the bonus row */                  \
    X(std::string, AdditionName)  /* not read */                            \
    X(Xint, MaxAddition_Property) /* bonus in percent at full attributes */ \
    X(Xint, MaxAddition_Weapon)   /* not read */

class RoleAdditionData {
    SNOUT_TABLE(RoleAdditionData, int, SNOUT_ROLEADDITIONDATA_COLUMNS)
};
