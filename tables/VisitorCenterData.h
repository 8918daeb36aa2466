#pragma once
#include "tables/TableSchema.h"

// Visitor-centre income; only row 270 is read.

#define SNOUT_VISITORCENTERDATA_COLUMNS(X)                                   \
    X(int, SlotID)                  /* key */                                \
    X(Xint, Time)                   /* not read */                           \
    X(std::string, BaseCoefficient) /* not read */                           \
    X(Xfloat, BaseCoefficient2)     /* first factor of the hourly income */  \
    X(Xint, CoinCoefficient)        /* second factor of the hourly income */ \
    X(std::string, Note)            /* not read */

class VisitorCenterData {
    SNOUT_TABLE(VisitorCenterData, int, SNOUT_VISITORCENTERDATA_COLUMNS)
};
