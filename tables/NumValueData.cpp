/*
 * Expands the table macros for NumValueData, keyed by NumValueEnum.
 */
#include "tables/NumValueData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(NumValueData)
SNOUT_TABLE_SOURCE(NumValueData)
