#pragma once
#include "buildings/TechResearchButton.h"

// The research button of the seed technology panel.
using SeedTechnologyButton = TechResearchButton<TechKind::seed>;
