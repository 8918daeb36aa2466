#pragma once
#include "buildings/TechHouseUI.h"

// The panel UI_SeedTechnology [building id].
using SeedTechnologyUI = TechHouseUI<TechKind::seed>;
