/*
 * Expands the table macros for RoleData, keyed by the int RoleID.
 */
#include "tables/RoleData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(RoleData)
SNOUT_TABLE_SOURCE(RoleData)
