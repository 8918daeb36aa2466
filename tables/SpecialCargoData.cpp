/*
 * Expands only the definition macro for SpecialCargoData, with no SNOUT_TABLE_SOURCE.
 */
#include "tables/SpecialCargoData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SpecialCargoData)
