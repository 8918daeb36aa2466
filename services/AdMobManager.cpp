#include "services/AdMobManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

void AdMobManager::InitSDK() {
    ++initCount;
    engine::Log::Info("AdMob SDK 初始化成功");
}

void AdMobManager::RegisterComponent() {
    engine::ComponentRegistry::Register<AdMobManager>("AdMobManager");
}
