/*
 * Expands the table macros for LumberingMiningData, keyed by the int LandID.
 */
#include "tables/LumberingMiningData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(LumberingMiningData)
SNOUT_TABLE_SOURCE(LumberingMiningData)
