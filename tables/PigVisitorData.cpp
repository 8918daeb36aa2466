/*
 * Expands the table macros for PigVisitorData, keyed by the int VisitorlID.
 */
#include "tables/PigVisitorData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(PigVisitorData)
SNOUT_TABLE_SOURCE(PigVisitorData)
