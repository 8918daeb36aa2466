#pragma once

// Registers the components of the resource lands (plots, expansions, signs, panels, map
// controllers) with the engine's component registry.
void RegisterLandsComponents();
