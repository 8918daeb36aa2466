/*
 * Expands the table macros for WeapondrawingData, with rows keyed by DrawingID.
 */
#include "tables/WeapondrawingData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(WeapondrawingData)
SNOUT_TABLE_SOURCE(WeapondrawingData)
