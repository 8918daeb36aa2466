#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "state/ItemSeri.h"
#include "state/KingSeri.h"
#include "state/RewardSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The kings the player has met (king ids are KingData ids, 14000 to 14999), each with its
// goodwill and the gift stages collected. King id to KingSeri, saved whole under "KINGDIC"
// after every change; kings are never removed, so the dictionary lists them in the order met.
//
// Sending a gift and reading the king's letter are here too, so that their rules live in one
// place: a gift is the item of GiftRequireID at the current goodwill, in the amount of
// GiftRequireCount, carried by a pig for kGiftSeconds under the king's slot; the letter then
// grants the entries 2g and 2g + 1 of GiftID (g the goodwill) and raises the goodwill by one.
class KingModule : public DicModule<KingModule, int, KingSeri> {
  public:
    static constexpr std::string_view save = "KINGDIC";

    // How long a gift is under way.
    static constexpr int kGiftSeconds = 600;
    // Kings with goodwill above this bring a visitor kind more.
    static constexpr int kVisitorGoodwill = 5;

    // A new king gets goodwill 0 and no gifts ("新增国王{0}") and UPDATEKINGHOUSE is broadcast;
    // a known king logs "已存在国王{0}" and keeps its record. Saves in both cases.
    void AddKing(int key);
    // One more goodwill for a known king, saved; nothing (and no save) for a king not met.
    void PromoteGoodwill(int key);
    // The goodwill; 0 for a king not met.
    int GetKingGoodwill(int key) const;
    // Records a collected gift stage for a known king. Saves in either case.
    void GetGift(int key, int id);
    // Whether a known king's collected stages hold `id`; a king not met logs "错误" and
    // answers true.
    bool WhetherHaveBeenGot(int key, int id) const;
    // How many kings have goodwill above 5.
    int GetMaxGoodWillKingCount() const;
    // The kings met, in the order met.
    std::vector<int> GetAllKing() const { return dic.Keys(); }

    // The gift the king wants now (GiftRequireID and GiftRequireCount at the goodwill); none
    // for a king not met, without a row, or whose goodwill has reached the length of
    // GiftRequireID (no gift is taken any more).
    std::optional<ItemSeri> GetGiftRequire(int kingID) const;
    // Sends the king's gift with the pig from the slot: the gift is paid (PayModule, which
    // tells the player "资源不足" when it is short), the gift timer is started under the slot
    // and the pig's stamina for the errand is used. Refused with a log and nothing changed: a
    // gift already under way in the slot (a second start does nothing), a king not met, no gift
    // wanted any more, a pig not owned or too tired, a gift the player does not hold.
    bool SendGift(int slotID, int kingID, int roleID);
    // The letter's rewards at the king's goodwill: entries 2g and 2g + 1 of GiftID with their
    // GiftCount, each when its id is not 0. Empty for a king not met or without a row.
    std::vector<RewardSeri> GetLetterRewards(int kingID) const;
    // Reads the letter once the gift in the slot has arrived: grants GetLetterRewards (the
    // reward window shows them), records the stage, raises the goodwill, ends the slot's timer
    // and frees its pig. Refused with a log and nothing changed for a king not met, or when no
    // gift timer has finished in the slot.
    bool TakeLetter(int kingID, int slotID);

    // Empties the kings in memory only, without saving.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
