/*
 * Expands the table macros for TradeRoutesData, which mixes scalar columns with per-level lists.
 */
#include "tables/TradeRoutesData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TradeRoutesData)
SNOUT_TABLE_SOURCE(TradeRoutesData)
