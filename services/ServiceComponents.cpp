#include "services/ServiceComponents.h"

#include "services/ADCommonUI.h"
#include "services/FFStoreUI.h"
#include "services/KoroExtern.h"
#include "services/StartUI.h"
#include "ui/SettingUI.h"

void RegisterServiceComponents() {
    StartUI::RegisterComponent();
    ADCommonUI::RegisterComponent();
    FFStoreUI::RegisterComponent();
    // The settings window joins the players' group through the device bridge.
    SettingUI::joinGroup = [] { KoroExtern::JoinGroupFromSettings(); };
}
