#pragma once

// Registers the component classes of the home map's plots, buildings and building windows.
void RegisterBuildingsComponents();
