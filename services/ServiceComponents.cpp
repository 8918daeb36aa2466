#include "services/ServiceComponents.h"

#include "services/StartUI.h"

void RegisterServiceComponents() {
    StartUI::RegisterComponent();
}
