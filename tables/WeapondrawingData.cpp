#include "tables/WeapondrawingData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(WeapondrawingData)
