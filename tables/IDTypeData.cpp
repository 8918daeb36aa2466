#include "tables/IDTypeData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(IDTypeData)
