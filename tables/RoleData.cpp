#include "tables/RoleData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(RoleData)
