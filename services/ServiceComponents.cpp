/*
 * Has each of seven component classes register itself, then gives the settings window its
 * join-group action.
 */
#include "services/ServiceComponents.h"

#include "services/ADCommonUI.h"
#include "services/ADGiftUI.h"
#include "services/FFStoreUI.h"
#include "services/KoroExtern.h"
#include "services/RealNameUI.h"
#include "services/StartTestUI.h"
#include "services/StartUI.h"
#include "services/TapTapScene.h"
#include "ui/SettingUI.h"

// A further component of these services needs its own call here. The join-group action is
// assigned, not added, so a repeated call leaves just one in place.
void RegisterServiceComponents() {
    StartUI::RegisterComponent();
    ADCommonUI::RegisterComponent();
    FFStoreUI::RegisterComponent();
    ADGiftUI::RegisterComponent();
    RealNameUI::RegisterComponent();
    TapTapScene::RegisterComponent();
    StartTestUI::RegisterComponent();
    // The settings window joins the players' group through the device bridge.
    SettingUI::joinGroup = [] { KoroExtern::JoinGroupFromSettings(); };
}
