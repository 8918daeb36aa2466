/*
 * Gathers the registration of the map components behind one call. Each class supplies its own
 * registry name and field bindings in its static RegisterComponent, and this function just runs
 * them in turn. A new map component needs both its include and its call here to be registered
 * along with the others.
 */
#include "world/WorldComponents.h"

#include "world/Bird.h"
#include "world/BirdFly2.h"
#include "world/CameraOrthSize.h"
#include "world/CancelFollowUI.h"
#include "world/Cloud.h"
#include "world/CloudManager.h"
#include "world/DayLight.h"
#include "world/Dialog.h"
#include "world/FollowTarget.h"
#include "world/GameScenesManager.h"
#include "world/GetItemsLog.h"
#include "world/MapCameraDrag.h"
#include "world/MapCameraPinch.h"
#include "world/Pig.h"
#include "world/PigDialog.h"
#include "world/PositionZ.h"
#include "world/SomeText.h"
#include "world/SpriteSlider.h"
#include "world/TradeMap.h"
#include "world/Visitor.h"
#include "world/WaterBird.h"

void RegisterWorldComponents() {
    GameScenesManager::RegisterComponent();
    CameraOrthSize::RegisterComponent();
    FollowTarget::RegisterComponent();
    MapCameraDrag::RegisterComponent();
    MapCameraPinch::RegisterComponent();
    CancelFollowUI::RegisterComponent();
    DayLight::RegisterComponent();
    BirdFly2::RegisterComponent();
    Bird::RegisterComponent();
    WaterBird::RegisterComponent();
    CloudManager::RegisterComponent();
    Cloud::RegisterComponent();
    PositionZ::RegisterComponent();
    SpriteSlider::RegisterComponent();
    // TradeMap passes a name without a field list, whereas SpriteSlider, WaterBird and Visitor
    // also bind template fields by string.
    TradeMap::RegisterComponent();
    GetItemsLog::RegisterComponent();
    Dialog::RegisterComponent();
    SomeText::RegisterComponent();
    Pig::RegisterComponent();
    PigDialog::RegisterComponent();
    Visitor::RegisterComponent();
}
