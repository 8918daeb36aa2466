#pragma once

// Registers the components of the adventure map's entry, its area, level and step maps and the
// special and branch event windows.
void RegisterAdventureMapComponents();
