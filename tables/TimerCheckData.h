#pragma once
#include "tables/TableSchema.h"

// One reminder category of the top bar, watching a range of timer keys.

#define SNOUT_TIMERCHECKDATA_TIMERCHECKENUM(X) \
    X(None, 0)                                 \
    X(MINING, 1)                               \
    X(LUMBERING, 2)                            \
    X(FISH, 3)                                 \
    X(FARM, 4)                                 \
    X(SMITHY, 5)                               \
    X(SCHOOL, 6)                               \
    X(RESTAURANT, 7)                           \
    X(TECHNOLOGY, 8)                           \
    X(WARTECH, 9)                              \
    X(TRADE, 10)                               \
    X(KING, 11)                                \
    X(EXPEDITION, 12)

#define SNOUT_TIMERCHECKDATA_COLUMNS(X)                                            \
    X(TimerCheckEnum, TimerCheckType) /* the category */                           \
    X(Xint, MinID)                    /* first timer key */                        \
    X(Xint, MaxID)                    /* last timer key; 0 or less: MinID alone */ \
    X(std::string, Name)              /* text key of the reminder label */

class TimerCheckData {
  public:
    SNOUT_TABLE_ENUM(TimerCheckData, TimerCheckEnum, SNOUT_TIMERCHECKDATA_TIMERCHECKENUM)
    SNOUT_TABLE(TimerCheckData, TimerCheckEnum, SNOUT_TIMERCHECKDATA_COLUMNS)
};
