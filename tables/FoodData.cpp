#include "tables/FoodData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(FoodData)
