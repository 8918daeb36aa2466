#include "tables/PigAnimationData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(PigAnimationData)
