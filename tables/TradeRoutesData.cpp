#include "tables/TradeRoutesData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TradeRoutesData)
