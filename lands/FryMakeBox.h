#pragma once
#include "lands/TechMakeBox.h"

// A make box of the fry technology panel (MAKEFRY, the fryTechnology bag page).
using FryMakeBox = TechMakeBox<TechKind::fry>;
