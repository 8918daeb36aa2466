/*
 * Expands the definition and source macros for FoodData, keyed by FoodID.
 */
#include "tables/FoodData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(FoodData)
SNOUT_TABLE_SOURCE(FoodData)
