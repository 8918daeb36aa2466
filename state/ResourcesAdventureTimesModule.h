#pragma once
#include <cstdint>
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// The attempts left for the resource islands, from 0 up to the MaxRATimes value of
// NumValueData, saved as a plain integer under "ADVENTURETIMES". A new user starts with the
// full number. Below the cap the RATimes timer of TimerManager gives attempts back one per
// period; at the cap it is stopped.
class ResourcesAdventureTimesModule : public StateModule<ResourcesAdventureTimesModule> {
  public:
    static constexpr std::string_view save_AdventureTimes = "ADVENTURETIMES";

    std::int32_t adventureTimes = 0;

    void LoadMessage();
    void SaveMessage();

    int GetAdventureTimes() const { return adventureTimes; }
    bool AdventureTimesIsMax() const { return adventureTimes >= MaxTimes(); }
    // Adds `count` attempts, cut down to the cap; at the cap the refill timer stops. Saves. A
    // negative count is refused with a log and changes nothing.
    void AddAdventureTimes(int count);
    // Takes one attempt when there is one; then, below the cap and with no refill timer
    // running, starts it. Saves in every case.
    void UseAdventureTimes();

    // The cap: the MaxRATimes value of NumValueData, 0 when the row is missing (logged by the
    // table).
    static int MaxTimes();
};

}  // namespace KoroGame
