#pragma once
#include "buildings/FactoryMakeBox.h"

// A make box of the fertilizer factory (slots 102, 103, 104).
using FertilizerMakeBox = FactoryMakeBox<FactoryKind::fertilizer>;
