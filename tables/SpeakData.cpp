#include "tables/SpeakData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SpeakData)
