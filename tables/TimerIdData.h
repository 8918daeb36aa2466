#pragma once
#include "tables/TableSchema.h"

// One global timer: its key in the timer store and its period.

#define SNOUT_TIMERIDDATA_TIMERENUM(X) \
    X(None, 0)                         \
    X(AddPP, 1)                        \
    X(ResourcesGift, 2)                \
    X(DiamondGift, 3)                  \
    X(RATimes, 4)

#define SNOUT_TIMERIDDATA_COLUMNS(X)                                                           \
    X(TimerEnum, TimerType) /* which timer */                                                  \
    X(Xint, Id)             /* timer key (for ResourcesGift the base key, plus the item id) */ \
    X(Xint, Time)           /* period in seconds */                                            \
    X(std::string, Note)    /* designer's note; not read */

class TimerIdData {
  public:
    SNOUT_TABLE_ENUM(TimerIdData, TimerEnum, SNOUT_TIMERIDDATA_TIMERENUM)
    SNOUT_TABLE(TimerIdData, TimerEnum, SNOUT_TIMERIDDATA_COLUMNS)
};
