#include "tables/LumberingMiningData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(LumberingMiningData)
