/*
 * Ties one resource id to an ad gift: Amount reads the size of the gift for that id, and
 * RewardAction makes the callback that passes the ad's outcome to AdEvent, where the grant is
 * made.
 */
#include "ui/ResourceGift.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "state/ResourcesGiftModule.h"

using KoroFramework::NoticeTool;

bool ResourceGift::AdEvent(int resourceID, AdReason, bool success) {
    if (!success) {
        engine::Log::Warning("ResourceGift.AdEvent: no gift of resource " + std::to_string(resourceID) +
                             ": the ad was not watched");
        return false;
    }
    const bool granted = KoroGame::ResourcesGiftModule::Instance().GrantResourceGift(resourceID);
    // A refused grant broadcasts nothing, so CHECKRESOURCESGIFT from here means that a gift was
    // really given.
    if (granted) NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
    return granted;
}

int ResourceGift::Amount() const {
    return KoroGame::ResourcesGiftModule::Instance().GetResourceGiftCount(resouceID);
}

AdCallback ResourceGift::RewardAction() const {
    // The id is captured by value instead of this, so the callback stays valid if the button is
    // destroyed while the ad runs.
    return [id = resouceID](AdReason reason, bool success) { AdEvent(id, reason, success); };
}

void ResourceGift::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<ResourceGift>(
        "ResourceGift", {Field<ResourceGift>("resouceID", &ResourceGift::resouceID),
                         Field<ResourceGift>("countText", &ResourceGift::countText),
                         Field<ResourceGift>("button", &ResourceGift::button)});
}
