#pragma once

// Registers the timed-build home buildings, the home parts, the other home houses, the king
// panel and its windows, the factory, seed and fry, statuary
// and technology panels and their boxes under their names.
void RegisterOtherBuildingsComponents();
