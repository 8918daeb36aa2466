/*
 * Expands the table macros for SoundData, keyed by the int SoundID.
 */
#include "tables/SoundData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SoundData)
SNOUT_TABLE_SOURCE(SoundData)
