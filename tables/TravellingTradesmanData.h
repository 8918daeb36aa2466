#pragma once
#include "tables/TableSchema.h"

// One travelling tradesman.

#define SNOUT_SPECIALTRADESMANDATA_COLUMNS(X)                          \
    X(int, ID)            /* key: also his timer and stock key */      \
    X(std::string, Name)  /* not read */                               \
    X(Xint, IntervalTime) /* seconds between two chances of a visit */ \
    X(Xint, Rate)         /* chance in percent of a visit */           \
    X(Xint, StayTime)     /* seconds a visit lasts */                  \
    X(Xint, Condition)    /* king id the player must have met */

class SpecialTradesmanData {
    SNOUT_TABLE(SpecialTradesmanData, int, SNOUT_SPECIALTRADESMANDATA_COLUMNS)

  public:
    static constexpr std::string_view kSourceName = "TravellingTradesmanData";
};
