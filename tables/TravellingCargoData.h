#pragma once
#include "tables/TableSchema.h"

// One possible line of a travelling tradesman's stock.

#define SNOUT_SPECIALCARGODATA_COLUMNS(X)                                           \
    X(int, ID)               /* key */                                              \
    X(Xint, TradesManID)     /* the tradesman */                                    \
    X(Xint, CargoID)         /* item id of the goods */                             \
    X(Xint, CargoType)       /* 0 sold, 1 wanted */                                 \
    X(Xint, CargoCount)      /* amount */                                           \
    X(Xint, CargoSellPrice)  /* coins per unit */                                   \
    X(Xint, Probability)     /* chance in percent the line is in a visit's stock */ \
    X(Xint, HighLowRate)     /* chance in percent of the special price */           \
    X(Xint, HighLowAddition) /* the special price in percent of CargoSellPrice */

class SpecialCargoData {
    SNOUT_TABLE(SpecialCargoData, int, SNOUT_SPECIALCARGODATA_COLUMNS)

  public:
    static constexpr std::string_view kSourceName = "TravellingCargoData";
};
