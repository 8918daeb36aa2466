#include "tables/RoleAdditionData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(RoleAdditionData)
