#pragma once
#include <cstdint>
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// The ads watched toward the one-key harvest of the farm and of the fish pond: the farm and
// fish store window adds one after each ad, and from the second ad on the farm house or the
// fish house on the home map shows its one-key harvest button, for good.
//
// Saved per user as plain ints: "ONEKEY_FARM" and "ONEKEY_FISH", both written on every save
// (both 0 on a first start).
class OneKeyHarvestModule : public StateModule<OneKeyHarvestModule> {
  public:
    enum class OneKeyType : std::int32_t { farm = 0, fish = 1 };

    static constexpr std::string_view saveFarm = "ONEKEY_FARM";
    static constexpr std::string_view saveFish = "ONEKEY_FISH";
    // The ads that unlock a one-key harvest.
    static constexpr int targetCount = 2;

    int count_farm = 0;
    int count_fish = 0;

    // Saves both counts (0) first when "ONEKEY_FARM" is missing, then reads both.
    void LoadMessage();
    void SaveMessage();

    // Adds one watched ad to the kind. A value outside the two kinds logs "MissingOneKeyType"
    // and changes nothing. Saves in every case.
    void AddADCount(OneKeyType type);
    // The ads watched for the kind; a value outside the two kinds logs "MissingOneKeyType" and
    // gives 0.
    int GetADCount(OneKeyType type) const;
    // Whether the kind's one-key harvest is unlocked (2 ads or more); a value outside the two
    // kinds logs "MissingOneKeyType" and gives false.
    bool OneKeyIsOn(OneKeyType type) const;

    // Does nothing: an unlocked one-key harvest stays unlocked.
    void ClearAll() {}

  private:
    // The count of the kind, or null (logged) for a value outside the two kinds.
    int* CountOf(OneKeyType type);
    const int* CountOf(OneKeyType type) const {
        return const_cast<OneKeyHarvestModule*>(this)->CountOf(type);
    }
};

}  // namespace KoroGame
