/*
 * Expands the table macros for SpeakData, keyed by the int SpeakID.
 */
#include "tables/SpeakData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SpeakData)
SNOUT_TABLE_SOURCE(SpeakData)
