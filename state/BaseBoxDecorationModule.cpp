/*
 * Stores one decoration per plot and derives a capped bonus from their total beauty. No derived
 * number is kept: the getters sum the table rows again on each call, so they follow a placement or
 * removal at once.
 */
#include "state/BaseBoxDecorationModule.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "tables/DecorationData.h"
#include "tables/NumValueData.h"

namespace KoroGame {

void BaseBoxDecorationModule::AddDecoration(int baseID, int targetID) {
    dic.Set(baseID, targetID);
    SaveMessage();
}

void BaseBoxDecorationModule::RemoveDecoration(int baseID) {
    dic.Remove(baseID);
    SaveMessage();
}

int BaseBoxDecorationModule::GetBaseDecorationID(int baseID) const {
    const int* id = dic.Find(baseID);
    if (!id) {
        engine::Log::Warning("BaseBoxDecorationModule.GetBaseDecorationID: plot " + std::to_string(baseID) +
                             " holds no decoration");
        return 0;
    }
    return *id;
}

int BaseBoxDecorationModule::GetAllDecorationBeautyValue() const {
    // The sum runs in 64 bits so that it cannot overflow before the clamp brings it back into the
    // int range.
    std::int64_t beauty = 0;
    for (const auto& [plot, decoration] : dic)
        if (auto row = DecorationData::GetData(decoration)) beauty += static_cast<int>(row->BeautyValue);
    return static_cast<int>(
        std::clamp<std::int64_t>(beauty, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int BaseBoxDecorationModule::MaxPPAdd() {
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::MaxPPAdd);
    // A missing row makes the cap 0, so the bonus is 0 and PPAddIsMax holds for a beauty total of
    // 0 or more.
    return row ? static_cast<int>(row->Value) : 0;
}

int BaseBoxDecorationModule::GetDecorationAddPP() const {
    return std::min(MaxPPAdd(), GetAllDecorationBeautyValue() / 10);
}

bool BaseBoxDecorationModule::PPAddIsMax() const {
    return GetDecorationAddPP() >= MaxPPAdd();
}

int BaseBoxDecorationModule::GetNextAddPPBetween() const {
    if (PPAddIsMax()) return 0;
    // A beauty of 37 gives 3 points and leaves 10 - 7 = 3 to the next one.
    return 10 - GetAllDecorationBeautyValue() % 10;
}

}  // namespace KoroGame
