/*
 * Expands the table macros for StyleData, keyed by the int styleID.
 */
#include "tables/StyleData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(StyleData)
SNOUT_TABLE_SOURCE(StyleData)
