#pragma once

// Registers the component classes of the fight with the component registry: the fight manager,
// the fighters and their marker, the HP panel, the hit effects and damage numbers, and the fight
// panels. Safe to call more than once.
void RegisterFightComponents();
