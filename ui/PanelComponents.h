#pragma once

// Registers the component classes of the panels (the start-up, loading, story and plot screens,
// the bars, the task, announcement, detail, settings and message windows)
// with the component registry. Safe to call more than once.
void RegisterPanelComponents();
