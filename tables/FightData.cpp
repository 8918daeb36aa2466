/*
 * Expands the definition and source macros for FightData, keyed by FightID.
 */
#include "tables/FightData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(FightData)
SNOUT_TABLE_SOURCE(FightData)
