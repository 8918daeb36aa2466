#pragma once
#include "tables/TableSchema.h"

// The stamina cost of one kind of job.

#define SNOUT_PPDATA_PPENUM(X) \
    X(None, 0)                 \
    X(Farm, 1)                 \
    X(Fish, 2)                 \
    X(SendGift, 3)             \
    X(Trade, 4)                \
    X(Cooking, 5)              \
    X(School, 6)               \
    X(Smithy, 7)               \
    X(Technology, 8)           \
    X(Lumbering, 9)            \
    X(Mining, 10)

#define SNOUT_PPDATA_COLUMNS(X)                  \
    X(PPEnum, PPType) /* key: the kind of job */ \
    X(Xint, value)    /* stamina a job needs and takes */

class PPData {
  public:
    SNOUT_TABLE_ENUM(PPData, PPEnum, SNOUT_PPDATA_PPENUM)
    SNOUT_TABLE(PPData, PPEnum, SNOUT_PPDATA_COLUMNS)
};
