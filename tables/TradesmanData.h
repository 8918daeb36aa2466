/*
 * Lists a tradesman row's columns once, as an X-macro, and passes that list to the table macro
 * inside the class. The key is a plain int; the other numbers are Xint, decoded from stored text
 * on each read.
 */
#pragma once
#include "tables/TableSchema.h"

// A tradesman; nothing in the game reads it.

#define SNOUT_TRADESMANDATA_COLUMNS(X) \
    X(int, TradesmanID) /* key */      \
    X(std::string, TradesmanName)      \
    X(Xint, TradesmanLevel)            \
    X(std::string, CargoType)          \
    X(Xint, CargoTypeCount_Sell)       \
    X(Xint, CargoTypeCount_Wanted)     \
    X(Xint, CargoCount_Sell)           \
    X(Xint, CargoCount_Wanted)         \
    X(Xint, Level)                     \
    X(Xint, DefaultWantedPrice)        \
    X(Xint, HighPriceCargoRate)        \
    X(Xint, HighPriceCargoAddition)    \
    X(Xint, LowPriceCargoRate)         \
    X(Xint, LowPriceCargoAddition)

class TradesmanData {
    SNOUT_TABLE(TradesmanData, int, SNOUT_TRADESMANDATA_COLUMNS)
};
