#pragma once
#include <cstdint>
#include <string_view>

#include "state/StateModule.h"

// The counters of OtherGameDataModule.
enum class OtherGameDataEnum : std::int32_t { shipReceivedCount = 0 };

namespace KoroGame {

// A count of ships received (plain int "GAMEDATA1") and a first-entry flag (plain int
// "FIRSTENTERGAME", 1 once set). Nothing in the game creates this module.
class OtherGameDataModule : public StateModule<OtherGameDataModule> {
  public:
    static constexpr std::string_view save = "GAMEDATA1";
    static constexpr std::string_view FirstEnterGame = "FIRSTENTERGAME";

    int shipReceivedCount = 0;

    // Writes 0 when "GAMEDATA1" is missing, then reads it.
    void LoadMessage() { LoadIntValue(save, shipReceivedCount); }
    void SaveMessage() { SaveIntValue(save, shipReceivedCount); }

    // Does nothing.
    void AddOtherGameData(OtherGameDataEnum, int) {}
    int GetOtherGameData(OtherGameDataEnum which) const {
        return which == OtherGameDataEnum::shipReceivedCount ? shipReceivedCount : 0;
    }
    void RecordFirstEnterGame() { SaveIntValue(FirstEnterGame, 1); }
    bool IfIsFirstEnterGame() const { return !Account().HasKey(FirstEnterGame); }

    // Does nothing.
    void ClearAll() {}
};

}  // namespace KoroGame
