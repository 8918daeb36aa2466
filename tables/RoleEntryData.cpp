/*
 * Expands the table macros for RoleEntryData, keyed by EntryID, not by EntryType.
 */
#include "tables/RoleEntryData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(RoleEntryData)
SNOUT_TABLE_SOURCE(RoleEntryData)
