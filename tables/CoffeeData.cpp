/*
 * Expands the shared table macros for the rows of CoffeeData.
 */
#include "tables/CoffeeData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(CoffeeData)
SNOUT_TABLE_SOURCE(CoffeeData)
