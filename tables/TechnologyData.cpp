/*
 * Expands the table macros for TechnologyData, whose rows are keyed by int.
 */
#include "tables/TechnologyData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TechnologyData)
SNOUT_TABLE_SOURCE(TechnologyData)
