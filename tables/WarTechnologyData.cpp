/*
 * Expands the table macros for WarTechnologyData, with rows keyed by WarTechnologyID.
 */
#include "tables/WarTechnologyData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(WarTechnologyData)
SNOUT_TABLE_SOURCE(WarTechnologyData)
