/*
 * Instantiates the shared technology tree's member code for WarTechnologyData here.
 */
#include "state/WarTechnologyModule.h"

namespace KoroGame {

template class TechnologyTree<WarTechnologyModule, WarTechnologyData>;

}  // namespace KoroGame
