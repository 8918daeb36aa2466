/*
 * Expands the table macros for the home buildings, keyed by BuildingID.
 */
#include "tables/BuildingData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(BuildingData)
SNOUT_TABLE_SOURCE(BuildingData)
