#include "adventure/ExploreComponents.h"

#include "adventure/AdventureExplore.h"
#include "adventure/ExploreMap.h"
#include "adventure/ExplorePig.h"
#include "adventure/ExploreResourcesLog.h"
#include "adventure/FinishExploreUI.h"
#include "adventure/TransitionUI.h"

void RegisterExploreComponents() {
    AdventureExplore::RegisterComponent();
    ExplorePig::RegisterComponent();
    ExploreResourcesLog::RegisterComponent();
    ExploreMap::RegisterComponent();
    FinishExploreUI::RegisterComponent();
    TransitionUI::RegisterComponent();
}
