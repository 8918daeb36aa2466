/*
 * Expands the table macros for IDTypeData, which has a text key.
 */
#include "tables/IDTypeData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(IDTypeData)
SNOUT_TABLE_SOURCE(IDTypeData)
