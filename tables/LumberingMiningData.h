#pragma once
#include "tables/TableSchema.h"

// One lumbering plot (ids below 50) or mining plot.

#define SNOUT_LUMBERINGMININGDATA_COLUMNS(X)                                \
    X(int, LandID)          /* key: the plot id */                          \
    X(Xint, BuildTime)      /* construction seconds */                      \
    X(Xint, Time)           /* seconds of one work round */                 \
    X(Xint, ResourcesCount) /* wood or stone per harvest */                 \
    X(Xint, PerCutCount)    /* chops per tree or blows per mine */          \
    X(Xint, InAdvanceTime)  /* seconds the chop signal comes early */       \
    X(Xint, Rate)           /* chance in percent of each extra-item roll */ \
    X(Xint, MaxCount)       /* most extra items */                          \
    X(XintArray, LevelRate) /* chance in percent of item levels 1 to 5 */   \
    X(Xint, RestoreTime)    /* regrowth seconds */

class LumberingMiningData {
    SNOUT_TABLE(LumberingMiningData, int, SNOUT_LUMBERINGMININGDATA_COLUMNS)
};
