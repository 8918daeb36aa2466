/*
 * Registers the exploration's components, then installs the hook through which a trade slot can
 * run its strip without knowing the tile class.
 */
#include "adventure/ExploreComponents.h"

#include "adventure/AdventureExplore.h"
#include "adventure/ExploreMap.h"
#include "adventure/ExplorePig.h"
#include "adventure/ExploreResourcesLog.h"
#include "adventure/FinishExploreUI.h"
#include "adventure/TransitionUI.h"
#include "buildings/TradeSlot.h"
#include "engine/GameObject.h"

void RegisterExploreComponents() {
    AdventureExplore::RegisterComponent();
    ExplorePig::RegisterComponent();
    ExploreResourcesLog::RegisterComponent();
    ExploreMap::RegisterComponent();
    FinishExploreUI::RegisterComponent();
    TransitionUI::RegisterComponent();
    // The trade slots' route strips are scrolling tiles of this layer.
    TradeSlot::stripHook = [](engine::GameObject& strip, bool play) {
        // A strip without an ExploreMap is left alone. The lambda captures nothing, so it stays
        // valid after this function returns.
        if (auto* tile = strip.GetComponent<ExploreMap>()) play ? tile->Play() : tile->Stop();
    };
}
