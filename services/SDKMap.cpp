/*
 * Hands out two services by interface, so callers need not know the modules behind them, and turns
 * two enums into text. The accessors store nothing and the name functions are plain lookups.
 * Values without a name are treated differently: an event becomes "unknown", a reason becomes its
 * number as text.
 */
#include "services/SDKMap.h"

#include <iterator>
#include <string>

#include "services/AdCSJModule.h"
#include "services/AnalyticSDKsModule.h"

iAd& SDKMap::Ad() {
    // Callers see only iAd, so putting another ad service behind it means changing this line and
    // its include.
    return AdCSJModule::Instance();
}

iAnalytics& SDKMap::Analytics() {
    return AnalyticSDKsModule::Instance();
}

// The results are literals, so the pointer stays valid for the whole run and must not be freed.
const char* AdEventName(AdEvent event) {
    // There is no default case, which lets a compiler warn when an enumerator has no name here; a
    // value outside the list falls through to the return below.
    switch (event) {
        case AdEvent::onInitSuccess:
            return "onInitSuccess";
        case AdEvent::onInitFailed:
            return "onInitFailed";
        case AdEvent::onLoadSuccess:
            return "onLoadSuccess";
        case AdEvent::onLoadFailed:
            return "onLoadFailed";
        case AdEvent::toShow:
            return "toShow";
        case AdEvent::onShow:
            return "onShow";
        case AdEvent::onShowSuccess:
            return "onShowSuccess";
        case AdEvent::onShowFailed:
            return "onShowFailed";
        case AdEvent::onClick:
            return "onClick";
        case AdEvent::onClickData:
            return "onClickData";
        case AdEvent::onClickImpressionData:
            return "onClickImpressionData";
    }
    return "unknown";
}

std::string AdReasonName(AdReason reason) {
    // The position is the mapping: entry n names the reason with value n + 30. A name inserted in
    // the middle would shift all those after it.
    static const char* const kNames[] = {"SaveCheckpoint",
                                         "BuildingTime",
                                         "SchoolTime",
                                         "SmithyTime",
                                         "WarTechnologyTime",
                                         "TechnologyTime",
                                         "RestaurantTime",
                                         "TradeTime",
                                         "KingTime",
                                         "FarmCoverTime",
                                         "FishCoverTime",
                                         "ZooCoverTIme",
                                         "ExploreTime",
                                         "LumberingRestoreTime",
                                         "MiningRestoreTime",
                                         "FertTime",
                                         "FodderTime",
                                         "FryTechTime",
                                         "SeedTechTime",
                                         "RoleInvited",
                                         "Reward_Fert",
                                         "Reward_Fodder",
                                         "DayCoin",
                                         "DayDiamond",
                                         "StoreDiamond",
                                         "ResourceGift",
                                         "PubUpdate",
                                         "MarketUpdate",
                                         "WeaponUpdate",
                                         "ResourcesAdventureTime",
                                         "UnlockOneKeyHarvest"};
    // Value 30 gives index 0, "SaveCheckpoint", and 60 gives index 30, "UnlockOneKeyHarvest"; 29
    // and 61 fall outside and come back as "29" and "61".
    const int index = static_cast<int>(reason) - 30;
    if (index < 0 || index >= static_cast<int>(std::size(kNames)))
        return std::to_string(static_cast<int>(reason));
    return kNames[index];
}
