#pragma once

// Registers the component classes of the platform services (the start window) with the
// component registry. Safe to call more than once.
void RegisterServiceComponents();
