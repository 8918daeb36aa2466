/*
 * Expands the table macros for SpecialCargoData, whose source name is TravellingCargoData.
 */
#include "tables/TravellingCargoData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SpecialCargoData)
SNOUT_TABLE_SOURCE(SpecialCargoData)
