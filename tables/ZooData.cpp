#include "tables/ZooData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(ZooData)
