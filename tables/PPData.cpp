/*
 * Expands the table macros for PPData, keyed by PPEnum.
 */
#include "tables/PPData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(PPData)
SNOUT_TABLE_SOURCE(PPData)
