/*
 * Registers the home map's building components by calling one registration function after another;
 * the calls pass nothing to each other. A new component of this group needs its header included
 * above and its call added to the list, or nothing here will register it.
 */
#include "buildings/BuildingsComponents.h"

#include "buildings/BaseBox_Building.h"
#include "buildings/BaseBox_Decoration.h"
#include "buildings/BuilderPatternUI.h"
#include "buildings/Building.h"
#include "buildings/BuildingBox.h"
#include "buildings/BuildingListUI.h"
#include "buildings/CancelBuildUI.h"
#include "buildings/DecoratePatternUI.h"
#include "buildings/DecorationBaseList.h"
#include "buildings/Home_New.h"
#include "buildings/HouseResident.h"
#include "buildings/HouseUI.h"
#include "buildings/LevelUpPanel.h"
#include "buildings/Resource.h"
#include "buildings/VisitorCenter.h"
#include "buildings/VisitorCenterUI.h"

void RegisterBuildingsComponents() {
    // Not a recursive call: this name has "Building" in the singular, while the enclosing function
    // has "Buildings".
    RegisterBuildingComponents();
    BaseBox_Building::RegisterComponent();
    BaseBox_Decoration::RegisterComponent();
    DecorationBaseList::RegisterComponent();
    BuilderPatternUI::RegisterComponent();
    BuildingListUI::RegisterComponent();
    BuildingBox::RegisterComponent();
    CancelBuildUI::RegisterComponent();
    DecoratePatternUI::RegisterComponent();
    LevelUpPanel::RegisterComponent();
    Resource::RegisterComponent();
    HouseResident::RegisterComponent();
    HouseUI::RegisterComponent();
    VisitorCenterUI::RegisterComponent();
    VisitorCenter::RegisterComponent();
    Home_New::RegisterComponent();
}
