#include "tables/CoffeeData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(CoffeeData)
