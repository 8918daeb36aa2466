#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

class ResourcesGiftData;

namespace KoroGame {

// The free gifts of the top bar for coins, wood and stone: per resource a gift level, an index
// into the Level list of the resource's ResourcesGiftData row. The value at that index is both
// the stock below which the gift is offered and the amount it gives; each gift taken raises the
// level by one, up to the last value of the row. Between two gifts of a resource its cooldown
// timer runs in TimerModule under the resource id plus the Id of the TimerIdData row
// ResourcesGift.
//
// Saved per user under "RESOURCESGIFT" (Dictionary<int, int>, resource item id to level).
// A resource without a table row (or with an empty Level list) has no gift: it is refused with
// an error log and never entered.
class ResourcesGiftModule : public StateModule<ResourcesGiftModule> {
  public:
    static constexpr std::string_view save = "RESOURCESGIFT";

    engine::OrderedDict<std::int32_t, std::int32_t> dic;

    void LoadMessage() { LoadStructValue(save, dic); }
    void SaveMessage() { SaveStructValue(save, dic); }

    // Raises the resource's level by `count` (a resource not yet present is entered with
    // `count`), stopping at the row's last index, and saves. A negative count, or a resource
    // without a gift, is refused with an error log and nothing is saved.
    void AddResourceGiftCount(int resourceID, int count);
    // The stock below which the gift is offered: the Level value at the stored level. A
    // resource not yet present is entered at level 0 in memory (the next save writes it).
    // 0 for a resource without a gift.
    int GetResourceGiftRequire(int resourceID);
    // The amount the gift gives: the same value.
    int GetResourceGiftCount(int resourceID) { return GetResourceGiftRequire(resourceID); }
    // The key of the resource's cooldown timer; 0 (logged by the table) without the TimerIdData
    // row ResourcesGift.
    static int GetResourceGiftTimerID(int resourceID);
    // Whether the player holds fewer of the resource than the gift's threshold.
    bool ResourceGiftShouldActice(int resourceID);

    // The gift after a successful rewarded ad, in one step: grants the amount of the current
    // level (with the reward window), raises the level by one and restarts the cooldown timer
    // (from now, one cycle of the ResourcesGift row's Time, not automatic). Everything it needs
    // is checked first: a resource without a gift, without a receiving module, or with the
    // ResourcesGift timer row missing is refused with an error log, and nothing is granted or
    // saved. A gift that is not offered now (its cooldown still runs, or the stock is not below
    // the threshold) is refused with a warning: two calls in a row pay once. Returns whether the
    // gift was given.
    bool GrantResourceGift(int resourceID);

  private:
    // The resource's row when it has a non-empty Level list; null (logged) otherwise.
    static std::shared_ptr<const ResourcesGiftData> GiftRow(int resourceID, std::string_view caller);
};

}  // namespace KoroGame
