#pragma once
#include "tables/TableSchema.h"

// One zoo enclosure, by its plot id.

#define SNOUT_ZOODATA_COLUMNS(X)                                       \
    X(int, SlotID)                  /* key: the enclosure's plot id */ \
    X(std::string, BaseCoefficient) /* not read */                     \
    X(Xint, Time)                   /* seconds of one zoo round */     \
    X(Xint, Item504Coefficient)     /* item 504 per unit of income */  \
    X(Xint, CoinCoefficient)        /* coins per unit of income */     \
    X(std::string, Note)            /* not read */

class ZooData {
    SNOUT_TABLE(ZooData, int, SNOUT_ZOODATA_COLUMNS)
};
