/*
 * Expands the table macros for FishBabyData, keyed by fish level.
 */
#include "tables/FishBabyData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(FishBabyData)
SNOUT_TABLE_SOURCE(FishBabyData)
