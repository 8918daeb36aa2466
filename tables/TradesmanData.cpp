#include "tables/TradesmanData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TradesmanData)
