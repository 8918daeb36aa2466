/*
 * Enters the team window, its boxes and the level windows in the component registry through each
 * class's own RegisterComponent; a new class needs its call here.
 */
#include "adventure/AdventureStateComponents.h"

#include "adventure/AdventureRoleBag.h"
#include "adventure/AdventureRoleBox.h"
#include "adventure/BranchLevelMapUI.h"
#include "adventure/ResAdvLevelMap.h"
#include "adventure/ResLevel.h"

void RegisterAdventureStateComponents() {
    AdventureRoleBag::RegisterComponent();
    AdventureRoleBox::RegisterComponent();
    ResAdvLevelMap::RegisterComponent();
    ResLevel::RegisterComponent();
    BranchLevelMapUI::RegisterComponent();
}
