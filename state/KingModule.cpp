/*
 * Runs the exchange of gifts and letters with the kings, using a king's goodwill as the index into
 * its KingData columns. SendGift checks, charges the player and starts a timer under the slot;
 * once that timer has run out, TakeLetter grants the rewards and raises the goodwill, which moves
 * the columns on to their next entries. The timer is given no king id, so both calls must be
 * handed the same slot and king.
 */
#include "state/KingModule.h"

#include <algorithm>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/KingData.h"
#include "tables/PPData.h"

namespace KoroGame {

namespace {

void Refuse(std::string_view operation, int kingID, const std::string& why) {
    engine::Log::Warning("KingModule." + std::string(operation) + ": king " + std::to_string(kingID) + ": " +
                         why);
}

}  // namespace

void KingModule::AddKing(int key) {
    if (dic.Contains(key)) {
        engine::Log::Info("已存在国王" + std::to_string(key));
    } else {
        dic.Add(key, KingSeri(0, {}));
        engine::Log::Info("新增国王" + std::to_string(key));
        // Broadcast after the Add, so listeners find the king in the dictionary, but before the
        // save.
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEKINGHOUSE);
    }
    SaveMessage();
}

void KingModule::PromoteGoodwill(int key) {
    KingSeri* king = dic.Find(key);
    if (!king) return;
    ++king->goodwill;
    SaveMessage();
}

int KingModule::GetKingGoodwill(int key) const {
    const KingSeri* king = dic.Find(key);
    return king ? king->goodwill : 0;
}

void KingModule::GetGift(int key, int id) {
    if (KingSeri* king = dic.Find(key)) king->giftID.push_back(id);
    SaveMessage();
}

bool KingModule::WhetherHaveBeenGot(int key, int id) const {
    const KingSeri* king = dic.Find(key);
    if (!king) {
        engine::Log::Error("错误");
        // True makes an unmet king's gift look collected already, so a caller that offers only
        // uncollected gifts offers none.
        return true;
    }
    return std::find(king->giftID.begin(), king->giftID.end(), id) != king->giftID.end();
}

int KingModule::GetMaxGoodWillKingCount() const {
    int count = 0;
    for (const auto& [id, king] : dic)
        if (king.goodwill > kVisitorGoodwill) ++count;
    return count;
}

std::optional<ItemSeri> KingModule::GetGiftRequire(int kingID) const {
    const KingSeri* king = dic.Find(kingID);
    if (!king) return std::nullopt;
    auto row = KingData::GetData(kingID);
    if (!row) return std::nullopt;
    const int g = king->goodwill;
    // Goodwill indexes the row directly: with 8 entries, goodwill 7 still wants a gift and 8 wants
    // none. The negative test comes first because the cast would turn such a value into a huge
    // index.
    if (g < 0 || static_cast<std::size_t>(g) >= row->GiftRequireID.size()) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(g);
    if (at >= row->GiftRequireCount.size()) {
        engine::Log::Error("KingModule: KingData " + std::to_string(kingID) +
                           " GiftRequireCount has no entry " + std::to_string(g));
        return std::nullopt;
    }
    return ItemSeri(row->GiftRequireID[at].Value(), row->GiftRequireCount[at].Value());
}

bool KingModule::SendGift(int slotID, int kingID, int roleID) {
    TimerModule& timers = TimerModule::Instance();
    // A finished timer still occupies the slot, so no new gift leaves until TakeLetter has deleted
    // it.
    if (timers.HaveKey(slotID)) {
        Refuse("SendGift", kingID, "a gift is already under way in slot " + std::to_string(slotID));
        return false;
    }
    if (!dic.Contains(kingID)) {
        Refuse("SendGift", kingID, "not met");
        return false;
    }
    const std::optional<ItemSeri> gift = GetGiftRequire(kingID);
    if (!gift) {
        Refuse("SendGift", kingID, "wants no gift at goodwill " + std::to_string(GetKingGoodwill(kingID)));
        return false;
    }
    RoleModule& roles = RoleModule::Instance();
    if (!roles.GetRole(roleID)) {
        Refuse("SendGift", kingID, "pig " + std::to_string(roleID) + " is not the player's");
        return false;
    }
    if (!roles.CanStartWork(roleID, PPData::PPEnum::SendGift)) {
        Refuse("SendGift", kingID, "pig " + std::to_string(roleID) + " is too tired");
        return false;
    }
    // Pay comes last among the checks because it takes the items; a check placed after it could
    // refuse a gift already paid for.
    if (!PayModule::Instance().Pay({*gift})) {
        Refuse("SendGift", kingID,
               "the player cannot pay " + std::to_string(gift->count) + " of item " +
                   std::to_string(gift->itemID));
        return false;
    }
    timers.AddTimer(slotID, gift->itemID, engine::Clock::Now(), kGiftSeconds, 1, false);
    roles.UsePP(roleID, PPData::PPEnum::SendGift);
    return true;
}

std::vector<RewardSeri> KingModule::GetLetterRewards(int kingID) const {
    const KingSeri* king = dic.Find(kingID);
    if (!king) return {};
    auto row = KingData::GetData(kingID);
    if (!row) return {};
    std::vector<RewardSeri> rewards;
    for (int n = 0; n < 2; ++n) {
        // Goodwill 3 reads entries 6 and 7. The sum is made in long long so that doubling a large
        // goodwill cannot overflow an int.
        const long long at = 2LL * king->goodwill + n;
        if (at < 0 || static_cast<std::size_t>(at) >= row->GiftID.size()) continue;
        const int id = row->GiftID[static_cast<std::size_t>(at)].Value();
        // Id 0 marks an empty place and is skipped before GiftCount is looked at, so a shorter
        // count column logs no error for it.
        if (id == 0) continue;
        if (static_cast<std::size_t>(at) >= row->GiftCount.size()) {
            engine::Log::Error("KingModule: KingData " + std::to_string(kingID) + " GiftCount has no entry " +
                               std::to_string(at));
            continue;
        }
        rewards.emplace_back(id, row->GiftCount[static_cast<std::size_t>(at)].Value());
    }
    return rewards;
}

bool KingModule::TakeLetter(int kingID, int slotID) {
    if (!dic.Contains(kingID)) {
        Refuse("TakeLetter", kingID, "not met");
        return false;
    }
    TimerModule& timers = TimerModule::Instance();
    if (!timers.HaveKey(slotID) || timers.GetNextTime(slotID) > 0) {
        Refuse("TakeLetter", kingID, "no gift has arrived in slot " + std::to_string(slotID));
        return false;
    }
    const int goodwill = GetKingGoodwill(kingID);
    // The rewards must be worked out before PromoteGoodwill, since GetLetterRewards reads the
    // stored goodwill: promoting first from 3 to 4 would grant entries 8 and 9 instead of 6 and 7.
    MyTool::AddListItem(GetLetterRewards(kingID));
    GetGift(kingID, goodwill);
    PromoteGoodwill(kingID);
    // Deleting the timer opens the slot for the next SendGift and makes a second TakeLetter
    // refuse, so one gift pays out once.
    timers.DeleteTimer(slotID);
    RoleModule::Instance().FreeWorkingPlace(slotID);
    return true;
}

}  // namespace KoroGame
