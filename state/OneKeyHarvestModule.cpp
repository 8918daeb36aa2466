/*
 * Raises and reads two saved ad counters. AddADCount, GetADCount and OneKeyIsOn reach a counter
 * through CountOf and test its pointer for null, while loading and saving handle both fields
 * directly.
 */
#include "state/OneKeyHarvestModule.h"

#include <limits>

#include "engine/Log.h"

namespace KoroGame {

void OneKeyHarvestModule::LoadMessage() {
    if (!Account().HasKey(saveFarm)) SaveMessage();
    count_farm = Account().LoadInt(saveFarm);
    count_fish = Account().LoadInt(saveFish);
}

void OneKeyHarvestModule::SaveMessage() {
    SaveIntValue(saveFarm, count_farm);
    SaveIntValue(saveFish, count_fish);
}

int* OneKeyHarvestModule::CountOf(OneKeyType type) {
    switch (type) {
        case OneKeyType::farm:
            return &count_farm;
        case OneKeyType::fish:
            return &count_fish;
    }
    engine::Log::Error("MissingOneKeyType");
    return nullptr;
}

void OneKeyHarvestModule::AddADCount(OneKeyType type) {
    // Counting stops at the largest int, because one more would overflow a signed int, which is
    // undefined; at that value the count stays far above targetCount.
    if (int* count = CountOf(type); count && *count < std::numeric_limits<int>::max()) ++*count;
    SaveMessage();
}

int OneKeyHarvestModule::GetADCount(OneKeyType type) const {
    const int* count = CountOf(type);
    return count ? *count : 0;
}

bool OneKeyHarvestModule::OneKeyIsOn(OneKeyType type) const {
    const int* count = CountOf(type);
    return count && *count >= targetCount;
}

}  // namespace KoroGame
