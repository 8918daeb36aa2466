/*
 * Expands the table macros for RoleAdditionData, keyed by the int AdditionID.
 */
#include "tables/RoleAdditionData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(RoleAdditionData)
SNOUT_TABLE_SOURCE(RoleAdditionData)
