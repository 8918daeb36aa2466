#pragma once

// Registers the component classes of the adventure team window and the island and branch level
// windows.
void RegisterAdventureStateComponents();
