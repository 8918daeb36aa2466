/*
 * Expands the table macros for the zoo animals, keyed by AnimalID.
 */
#include "tables/AnimalData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(AnimalData)
SNOUT_TABLE_SOURCE(AnimalData)
