/*
 * Compiles the whole life-technology tree here, members not called elsewhere included.
 */
#include "state/TechnologyModule.h"

namespace KoroGame {

template class TechnologyTree<TechnologyModule, TechnologyData>;

}  // namespace KoroGame
