/*
 * Expands the table macros for FrameData, keyed by a nested enumeration.
 */
#include "tables/FrameData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(FrameData)
SNOUT_TABLE_SOURCE(FrameData)
