#include "tables/RoleEntryData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(RoleEntryData)
