#include "tables/AnimalData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(AnimalData)
