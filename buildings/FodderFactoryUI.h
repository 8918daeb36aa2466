#pragma once
#include "buildings/FactoryUI.h"

// The panel UI_FodderFactory [building id].
using FodderFactoryUI = FactoryUI<FactoryKind::fodder>;
