#pragma once
#include "buildings/FactoryUI.h"

// The panel UI_FertilizerFactory [building id].
using FertilizerFactoryUI = FactoryUI<FactoryKind::fertilizer>;
