#pragma once
#include <string_view>

namespace KoroFramework {

// The keys of StorageModule, numbered as declared. A key's entry in the store is named after the
// member ("LogicDict"), optionally followed by an index, then the user id. The game uses only
// LogicDict (the guide's progress map).
enum class StorageKey : int {
    Audio = 0,
    Music = 1,
    LogicDict = 2,
    Tutorial = 3,
    FirstClickSpBtn = 4,
    ShowFPS = 5,
    Vibrator = 6,
    TopUpstar = 7,
    PageStream = 8,
    Elemap = 9,
    CpOrderIDs = 10,
    PromotionsNever = 11,
    PromotionsLastshowDay = 12,
};

inline constexpr int kStorageKeyCount = 13;

// The member's name, or "" for a value outside the enum.
constexpr std::string_view StorageKeyName(StorageKey key) {
    switch (key) {
        case StorageKey::Audio:
            return "Audio";
        case StorageKey::Music:
            return "Music";
        case StorageKey::LogicDict:
            return "LogicDict";
        case StorageKey::Tutorial:
            return "Tutorial";
        case StorageKey::FirstClickSpBtn:
            return "FirstClickSpBtn";
        case StorageKey::ShowFPS:
            return "ShowFPS";
        case StorageKey::Vibrator:
            return "Vibrator";
        case StorageKey::TopUpstar:
            return "TopUpstar";
        case StorageKey::PageStream:
            return "PageStream";
        case StorageKey::Elemap:
            return "Elemap";
        case StorageKey::CpOrderIDs:
            return "CpOrderIDs";
        case StorageKey::PromotionsNever:
            return "PromotionsNever";
        case StorageKey::PromotionsLastshowDay:
            return "PromotionsLastshowDay";
    }
    return {};
}

}  // namespace KoroFramework
