#pragma once

// Registers the framework's components and template structs with the component registry, and
// the engine's own before them. Safe to call more than once.
void RegisterFrameworkComponents();
