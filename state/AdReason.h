#pragma once
#include <cstdint>
#include <functional>

// Why a rewarded ad (or its diamond alternative) is offered; numbered from 30. The value goes to
// the ad service as the show index and comes back with the result.
enum class AdReason : std::int32_t {
    SaveCheckpoint = 30,
    BuildingTime = 31,
    SchoolTime = 32,
    SmithyTime = 33,
    WarTechnologyTime = 34,
    TechnologyTime = 35,
    RestaurantTime = 36,
    TradeTime = 37,
    KingTime = 38,
    FarmCoverTime = 39,
    FishCoverTime = 40,
    ZooCoverTIme = 41,
    ExploreTime = 42,
    LumberingRestoreTime = 43,
    MiningRestoreTime = 44,
    FertTime = 45,
    FodderTime = 46,
    FryTechTime = 47,
    SeedTechTime = 48,
    RoleInvited = 49,
    Reward_Fert = 50,
    Reward_Fodder = 51,
    DayCoin = 52,
    DayDiamond = 53,
    StoreDiamond = 54,
    ResourceGift = 55,
    PubUpdate = 56,
    MarketUpdate = 57,
    WeaponUpdate = 58,
    ResourcesAdventureTime = 59,
    UnlockOneKeyHarvest = 60,
};

// The one result of an ad request: the reason it was asked for and whether it was watched.
using AdCallback = std::function<void(AdReason, bool)>;
