#include "tables/WeaponData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(WeaponData)
