#pragma once
#include "buildings/FactoryMakeBox.h"

// A make box of the fodder factory (slots 112, 113, 114).
using FodderMakeBox = FactoryMakeBox<FactoryKind::fodder>;
