/*
 * Expands the definition and source macros for LogicData, keyed by step id.
 */
#include "tables/LogicData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(LogicData)
SNOUT_TABLE_SOURCE(LogicData)
