/*
 * Expands the table macros for SpecialTradesmanData, whose source name is TravellingTradesmanData.
 */
#include "tables/TravellingTradesmanData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SpecialTradesmanData)
SNOUT_TABLE_SOURCE(SpecialTradesmanData)
