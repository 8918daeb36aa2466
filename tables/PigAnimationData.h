#pragma once
#include "tables/TableSchema.h"

// One animation of the walking pig, by name.

#define SNOUT_PIGANIMATIONDATA_COLUMNS(X)                           \
    X(std::string, Animation) /* key: the animation name */         \
    X(std::string, Trigger)   /* animator trigger that starts it */ \
    X(Xfloat, PlayTime)       /* seconds the pig stays in it */

class PigAnimationData {
    SNOUT_TABLE(PigAnimationData, std::string, SNOUT_PIGANIMATIONDATA_COLUMNS)
};
