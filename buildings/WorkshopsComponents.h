#pragma once

// Registers the components of the school, smithy and trade centre windows.
void RegisterWorkshopsComponents();
