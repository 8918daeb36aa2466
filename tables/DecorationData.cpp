/*
 * Expands the definition and source macros for DecorationData, using the header's columns.
 */
#include "tables/DecorationData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(DecorationData)
SNOUT_TABLE_SOURCE(DecorationData)
