#pragma once

// Registers the component classes of the maps with the component registry. Safe to call more
// than once.
void RegisterWorldComponents();
