#pragma once

// Registers the component classes of the panels (the start-up, loading, story and plot screens)
// with the component registry. Safe to call more than once.
void RegisterPanelComponents();
