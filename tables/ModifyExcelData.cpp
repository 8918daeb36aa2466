/*
 * Expands the table macros for ModifyExcelData, whose rows ModifyExcelModule turns into overrides.
 */
#include "tables/ModifyExcelData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(ModifyExcelData)
SNOUT_TABLE_SOURCE(ModifyExcelData)
