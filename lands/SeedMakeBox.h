#pragma once
#include "lands/TechMakeBox.h"

// A make box of the seed technology panel (MAKESEED, the seedTechnology bag page).
using SeedMakeBox = TechMakeBox<TechKind::seed>;
