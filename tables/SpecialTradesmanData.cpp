/*
 * Expands only the definition macro for SpecialTradesmanData, with no SNOUT_TABLE_SOURCE.
 */
#include "tables/SpecialTradesmanData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SpecialTradesmanData)
