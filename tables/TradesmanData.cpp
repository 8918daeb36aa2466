/*
 * Expands the table macros for TradesmanData over its header's column list.
 */
#include "tables/TradesmanData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TradesmanData)
SNOUT_TABLE_SOURCE(TradesmanData)
