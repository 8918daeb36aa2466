/*
 * Expands the table macros for TipsData, two columns keyed by int.
 */
#include "tables/TipsData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TipsData)
SNOUT_TABLE_SOURCE(TipsData)
