/*
 * Expands the table macros for VisitorCenterData, with rows keyed by SlotID.
 */
#include "tables/VisitorCenterData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(VisitorCenterData)
SNOUT_TABLE_SOURCE(VisitorCenterData)
