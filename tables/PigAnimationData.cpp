/*
 * Expands the table macros for PigAnimationData, keyed by text, the Animation column.
 */
#include "tables/PigAnimationData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(PigAnimationData)
SNOUT_TABLE_SOURCE(PigAnimationData)
