/*
 * Declares a table keyed by an enumeration instead of an int id. The enumerators and the columns
 * are X-macro lists that the schema macros expand inside the class.
 */
#pragma once
#include "tables/TableSchema.h"

// Named tuning numbers.

#define SNOUT_NUMVALUEDATA_NUMVALUEENUM(X) \
    X(None, 0)                             \
    X(OneDayTime, 1)                       \
    X(EarlyMorningPercent, 2)              \
    X(DayTimePercent, 3)                   \
    X(DuskPercent, 4)                      \
    X(NightPercent, 5)                     \
    X(PigCountExploreValue, 6)             \
    X(MaxPPAdd, 7)                         \
    X(AddPPValue, 8)                       \
    X(DiamondJumpTime, 9)                  \
    X(MarketUpdateTime, 10)                \
    X(PubUpdateTime, 11)                   \
    X(DiamondGiftCount, 12)                \
    X(MaxRATimes, 13)

#define SNOUT_NUMVALUEDATA_COLUMNS(X)                \
    X(NumValueEnum, NumValueType) /* which number */ \
    X(Xint, Value)                /* the number */   \
    X(std::string, Note)          /* designer's note; not read */

// Because the key is an enumeration, ModifyExcelModule answers for it with an empty any, so these
// rows are not overridden.
class NumValueData {
  public:
    // Must stand before SNOUT_TABLE, which uses NumValueEnum as its key type.
    SNOUT_TABLE_ENUM(NumValueData, NumValueEnum, SNOUT_NUMVALUEDATA_NUMVALUEENUM)
    SNOUT_TABLE(NumValueData, NumValueEnum, SNOUT_NUMVALUEDATA_COLUMNS)
};
