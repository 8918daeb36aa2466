#pragma once

// Registers the timed-build home buildings, the home parts, the factory, seed and fry, statuary
// and technology panels and their boxes under their names.
void RegisterOtherBuildingsComponents();
