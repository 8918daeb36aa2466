#pragma once

// Registers the zoo's components (the map controller, the open area, the enclosures, the
// animals, the enclosure window and its cells) and the hook by which a worker sign finds its
// enclosure.
void RegisterZooComponents();
