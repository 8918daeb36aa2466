/*
 * Expands the table macros for SpecialEventData; the class name differs from the file name, which
 * the header keeps as kSourceName.
 */
#include "tables/LevelEventData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SpecialEventData)
SNOUT_TABLE_SOURCE(SpecialEventData)
