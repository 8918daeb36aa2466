/*
 * Expands only the definition macro for SpecialEventData, with no SNOUT_TABLE_SOURCE.
 */
#include "tables/SpecialEventData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SpecialEventData)
