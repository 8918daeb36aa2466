#include "tables/ItemsData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(ItemsData)
