#include "tables/SkillData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SkillData)
