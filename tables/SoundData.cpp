#include "tables/SoundData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SoundData)
