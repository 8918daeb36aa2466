/*
 * Resolves the build flavour from the settings and starts the ad service that belongs to it.
 * OnInstanceAwake stores the flavour in currentVersion before Start branches on it; Current
 * answers from that field while a manager exists and otherwise reads the settings again.
 */
#include "services/VersionManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/GameSettings.h"
#include "services/AdMobManager.h"
#include "services/GameAdModule.h"

Version VersionManager::FlavourSetting() {
    // The match is exact: "TapTap" would give overseas.
    return GameSettings::Current().GetString("flavour") == "taptap" ? Version::taptap : Version::overseas;
}

Version VersionManager::Current() {
    const VersionManager* manager = Instance();
    return manager ? manager->currentVersion : FlavourSetting();
}

void VersionManager::OnInstanceAwake() {
    currentVersion = FlavourSetting();
}

void VersionManager::Start() {
    bool overseas = currentVersion == Version::overseas;
    // Set in both flavours, so an object left active in the scene is hidden in the domestic build.
    if (overSeaObj) overSeaObj->SetActive(overseas);
    if (overseas) {
        if (AdMobManager* ads = AdMobManager::Instance())
            ads->InitSDK();
        else
            engine::Log::Error(
                "VersionManager: the scene has no AdMobManager; the overseas ads are not started");
    } else {
        GameAdModule::Instance().InitSDK();
    }
}

void VersionManager::RegisterComponent() {
    engine::ComponentRegistry::Register<VersionManager>(
        "VersionManager", {engine::Field<VersionManager>("overSeaObj", &VersionManager::overSeaObj)});
}
