#include "world/WorldComponents.h"

#include "world/GameScenesManager.h"

void RegisterWorldComponents() {
    GameScenesManager::RegisterComponent();
}
