/*
 * Expands the table macros for main adventure levels, keyed by AdventureID.
 */
#include "tables/AdventureData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(AdventureData)
SNOUT_TABLE_SOURCE(AdventureData)
