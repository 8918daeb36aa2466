/*
 * Expands the definition and source macros for KingData, keyed by KingID.
 */
#include "tables/KingData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(KingData)
SNOUT_TABLE_SOURCE(KingData)
