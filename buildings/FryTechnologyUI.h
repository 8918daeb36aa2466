#pragma once
#include "buildings/TechHouseUI.h"

// The panel UI_FryTechnology [building id].
using FryTechnologyUI = TechHouseUI<TechKind::fry>;
