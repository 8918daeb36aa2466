#include "tables/MarketData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(MarketData)
