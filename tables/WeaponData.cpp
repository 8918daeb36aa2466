/*
 * Expands the table macros for WeaponData, with rows keyed by WeaponID.
 */
#include "tables/WeaponData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(WeaponData)
SNOUT_TABLE_SOURCE(WeaponData)
