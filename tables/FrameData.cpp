#include "tables/FrameData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(FrameData)
