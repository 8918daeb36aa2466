/*
 * Gathers the registration of the land components behind one call, so that start-up code needs
 * just this function and not the headers of the single classes. The function holds no data of its
 * own: it hands over to the static RegisterComponent of each class it names, which keeps a
 * component's name and field list beside the class.
 */
#include "lands/LandsComponents.h"

#include "lands/Bridge_Fish.h"
#include "lands/CoverFarm.h"
#include "lands/CoverZoo.h"
#include "lands/CropZoomAnim.h"
#include "lands/Farm.h"
#include "lands/FertilizerMonsterFence.h"
#include "lands/Fish.h"
#include "lands/FishLand.h"
#include "lands/FishRoleSign.h"
#include "lands/FishTest.h"
#include "lands/FishTest2.h"
#include "lands/Fishing.h"
#include "lands/FishingUI.h"
#include "lands/Land.h"
#include "lands/Lumbering.h"
#include "lands/LumberingLand.h"
#include "lands/LumberingRoleUI.h"
#include "lands/LumberingTree.h"
#include "lands/LumberingWarehouse.h"
#include "lands/Mining.h"
#include "lands/MiningCar.h"
#include "lands/MiningLand.h"
#include "lands/ShowLandDetailUI.h"
#include "lands/Trade.h"
#include "lands/WorkingPlaceBag.h"
#include "lands/WorkingRoleBag.h"
#include "lands/WorkingRoleBox.h"

// A new land component needs its header included above and a line here, or this call leaves it out
// of the registry. The calls pass nothing to one another and return nothing that is checked here.
void RegisterLandsComponents() {
    Land::RegisterComponent();
    FishLand::RegisterComponent();
    Fishing::RegisterComponent();
    FishingUI::RegisterComponent();
    CoverFarm::RegisterComponent();
    Bridge_Fish::RegisterComponent();
    CoverZoo::RegisterComponent();
    FishRoleSign::RegisterComponent();
    ShowLandDetailUI::RegisterComponent();
    WorkingRoleBag::RegisterComponent();
    WorkingPlaceBag::RegisterComponent();
    WorkingRoleBox::RegisterComponent();
    CropZoomAnim::RegisterComponent();
    FertilizerMonsterFence::RegisterComponent();
    FishTest::RegisterComponent();
    FishTest2::RegisterComponent();
    Farm::RegisterComponent();
    Fish::RegisterComponent();
    Trade::RegisterComponent();
    LumberingTree::RegisterComponent();
    LumberingWarehouse::RegisterComponent();
    LumberingLand::RegisterComponent();
    MiningLand::RegisterComponent();
    MiningCar::RegisterComponent();
    Lumbering::RegisterComponent();
    Mining::RegisterComponent();
    LumberingRoleUI::RegisterComponent();
}
