/*
 * Gathers the RegisterComponent calls of the adventure map's components in one function for
 * start-up code to call.
 */
#include "adventure/AdventureMapComponents.h"

#include "adventure/AdventureAreaMapUI.h"
#include "adventure/AdventureLevelMap.h"
#include "adventure/AdventureLevelMap2.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureSpecialEvent.h"
#include "adventure/BranchAdventureUI.h"
#include "adventure/BranchEventUI.h"
#include "adventure/Level.h"
#include "adventure/Level2.h"

// The team window AdventureRoleBag and its AdventureRoleBox cells are not in this list and need
// their own registration.
void RegisterAdventureMapComponents() {
    AdventureManager::RegisterComponent();
    AdventureAreaMapUI::RegisterComponent();
    AdventureLevelMap::RegisterComponent();
    Level::RegisterComponent();
    AdventureLevelMap2::RegisterComponent();
    Level2::RegisterComponent();
    AdventureSpecialEvent::RegisterComponent();
    BranchEventUI::RegisterComponent();
    BranchAdventureUI::RegisterComponent();
}
