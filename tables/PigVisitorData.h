#pragma once
#include "tables/TableSchema.h"

// One kind of visitor, numbered from 1 without gaps.

#define SNOUT_PIGVISITORDATA_COLUMNS(X)                                     \
    X(int, VisitorlID)            /* key: the visitor kind */               \
    X(std::string, AnimationName) /* prefix of the animation state names */ \
    X(std::string, Message)       /* not read */

class PigVisitorData {
    SNOUT_TABLE(PigVisitorData, int, SNOUT_PIGVISITORDATA_COLUMNS)
};
