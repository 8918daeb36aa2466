/*
 * Expands the table macros for MarketData, keyed by the int MarketID.
 */
#include "tables/MarketData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(MarketData)
SNOUT_TABLE_SOURCE(MarketData)
