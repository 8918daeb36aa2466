/*
 * Expands the table macros for ResourcesAdventureData, keyed by AdventureID, not by island.
 */
#include "tables/ResourcesAdventureData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(ResourcesAdventureData)
SNOUT_TABLE_SOURCE(ResourcesAdventureData)
