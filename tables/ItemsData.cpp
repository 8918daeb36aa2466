/*
 * Expands the table macros for ItemsData, the table of plain items.
 */
#include "tables/ItemsData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(ItemsData)
SNOUT_TABLE_SOURCE(ItemsData)
