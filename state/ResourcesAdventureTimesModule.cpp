/*
 * Counts the island attempts and ties the refill timer to that number: spending one starts the
 * timer, reaching the cap deletes it. Both changes end in a save.
 */
#include "state/ResourcesAdventureTimesModule.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "state/TimerManager.h"
#include "tables/NumValueData.h"
#include "tables/TimerIdData.h"

namespace KoroGame {

void ResourcesAdventureTimesModule::LoadMessage() {
    if (!Account().HasKey(save_AdventureTimes)) {
        adventureTimes = MaxTimes();
        SaveMessage();
    }
    adventureTimes = Account().LoadInt(save_AdventureTimes);
}

void ResourcesAdventureTimesModule::SaveMessage() {
    SaveIntValue(save_AdventureTimes, adventureTimes);
}

int ResourcesAdventureTimesModule::MaxTimes() {
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::MaxRATimes);
    return row ? row->Value.Value() : 0;
}

void ResourcesAdventureTimesModule::AddAdventureTimes(int count) {
    if (count < 0) {
        engine::Log::Error("ResourcesAdventureTimesModule.AddAdventureTimes: refused a negative count " +
                           std::to_string(count));
        return;
    }
    const int cap = MaxTimes();
    // The sum is made in 64 bits so that a large count cannot overflow before the cut. With a cap
    // of 5 and 4 left, adding 3 gives 7, kept as 5.
    adventureTimes = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(adventureTimes) + count, cap));
    if (adventureTimes >= cap) TimerManager::DeleteTimer(TimerIdData::TimerEnum::RATimes);
    SaveMessage();
}

void ResourcesAdventureTimesModule::UseAdventureTimes() {
    if (adventureTimes > 0) {
        --adventureTimes;
        // A timer already running is left alone, so spending a second attempt does not start the
        // wait again.
        if (adventureTimes < MaxTimes() && !TimerManager::HaveTimer(TimerIdData::TimerEnum::RATimes))
            TimerManager::AddTimer(TimerIdData::TimerEnum::RATimes);
    }
    SaveMessage();
}

}  // namespace KoroGame
