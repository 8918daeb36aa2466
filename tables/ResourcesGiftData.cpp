/*
 * Expands the table macros for ResourcesGiftData, keyed by the int ResourceID.
 */
#include "tables/ResourcesGiftData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(ResourcesGiftData)
SNOUT_TABLE_SOURCE(ResourcesGiftData)
