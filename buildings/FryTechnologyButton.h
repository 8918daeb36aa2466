#pragma once
#include "buildings/TechResearchButton.h"

// The research button of the fry technology panel.
using FryTechnologyButton = TechResearchButton<TechKind::fry>;
