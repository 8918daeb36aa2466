/*
 * Generates the FertilizerFodderData table code from the header through two macros.
 */
#include "tables/FertilizerFodderData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(FertilizerFodderData)
SNOUT_TABLE_SOURCE(FertilizerFodderData)
