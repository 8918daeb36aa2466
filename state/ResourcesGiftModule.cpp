/*
 * Works out and pays the free resource gifts. Threshold and amount both come from
 * GetResourceGiftRequire, which reads the row's Level list at the level held in `dic`.
 * GrantResourceGift checks the table rows and the receiver, then the cooldown and the stock, and
 * only after that grants the item, raises the level and restarts the timer.
 */
#include "state/ResourcesGiftModule.h"

#include <algorithm>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "state/MyTool.h"
#include "state/TimerModule.h"
#include "tables/ResourcesGiftData.h"
#include "tables/TimerIdData.h"

namespace KoroGame {

std::shared_ptr<const ResourcesGiftData> ResourcesGiftModule::GiftRow(int resourceID,
                                                                      std::string_view caller) {
    auto row = ResourcesGiftData::GetData(resourceID);
    if (row && !row->Level.empty()) return row;
    engine::Log::Error(
        "ResourcesGiftModule." + std::string(caller) + ": resource " + std::to_string(resourceID) +
        (row ? " has an empty Level list in ResourcesGiftData" : " has no ResourcesGiftData row"));
    return nullptr;
}

void ResourcesGiftModule::AddResourceGiftCount(int resourceID, int count) {
    if (count < 0) {
        engine::Log::Error("ResourcesGiftModule.AddResourceGiftCount: refused a negative count " +
                           std::to_string(count) + " for resource " + std::to_string(resourceID));
        return;
    }
    auto row = GiftRow(resourceID, "AddResourceGiftCount");
    if (!row) return;
    const std::int64_t last = static_cast<std::int64_t>(row->Level.size()) - 1;
    const std::int32_t* held = dic.Find(resourceID);
    // A resource not yet entered counts from level 0. With three Level values the last index is 2,
    // so level 1 plus 5 gives 6 and is stored as 2.
    const std::int64_t level = (held ? std::int64_t{*held} : 0) + count;
    dic.Set(resourceID, static_cast<std::int32_t>(std::clamp<std::int64_t>(level, 0, last)));
    SaveMessage();
}

int ResourcesGiftModule::GetResourceGiftRequire(int resourceID) {
    auto row = GiftRow(resourceID, "GetResourceGiftRequire");
    if (!row) return 0;
    // The entry has to exist before At reads it below.
    if (!dic.Contains(resourceID)) dic.Add(resourceID, 0);
    // A stored level outside the row (the table shortened since) reads the nearest end.
    const std::int64_t last = static_cast<std::int64_t>(row->Level.size()) - 1;
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(dic.At(resourceID), 0, last));
    return row->Level[index].Value();
}

int ResourcesGiftModule::GetResourceGiftTimerID(int resourceID) {
    auto row = TimerIdData::GetData(TimerIdData::TimerEnum::ResourcesGift);
    if (!row) return 0;
    return static_cast<int>(static_cast<std::int64_t>(resourceID) + row->Id.Value());
}

bool ResourcesGiftModule::ResourceGiftShouldActice(int resourceID) {
    return MyTool::GetItemCount(resourceID) < GetResourceGiftRequire(resourceID);
}

bool ResourcesGiftModule::GrantResourceGift(int resourceID) {
    const std::string refused =
        "ResourcesGiftModule.GrantResourceGift: refused for resource " + std::to_string(resourceID) + ": ";
    if (!GiftRow(resourceID, "GrantResourceGift")) return false;
    if (!MyTool::CanGrantItem(resourceID)) {
        engine::Log::Error(refused + "no module receives it");
        return false;
    }
    auto timerRow = TimerIdData::GetData(TimerIdData::TimerEnum::ResourcesGift);
    // A Time of 0 passes; only a negative one is refused.
    if (!timerRow || timerRow->Time.Value() < 0) {
        engine::Log::Error(refused + (timerRow ? "the TimerIdData row ResourcesGift has a negative Time"
                                               : "the TimerIdData row ResourcesGift is missing"));
        return false;
    }
    // The row was found just above, so this key is a real one and not the 0 that stands for a
    // missing row.
    const int key = GetResourceGiftTimerID(resourceID);
    TimerModule& timers = TimerModule::Instance();
    // Only an offered gift is given: a second call in a row is a no-op.
    if (timers.HaveKey(key) && timers.GetNextTime(key) > 0) {
        engine::Log::Warning(refused + "its cooldown runs another " +
                             std::to_string(timers.GetNextTime(key)) + " s");
        return false;
    }
    if (!ResourceGiftShouldActice(resourceID)) {
        engine::Log::Warning(refused + "the stock is not below the gift's threshold " +
                             std::to_string(GetResourceGiftRequire(resourceID)));
        return false;
    }
    // Read before the level goes up, because the raise changes what GetResourceGiftCount returns.
    // With Level values 100 and 200, a gift at level 0 pays 100 and the next one 200.
    const int amount = GetResourceGiftCount(resourceID);
    MyTool::AddOneItem(resourceID, amount);
    AddResourceGiftCount(resourceID, 1);
    // The cooldown check lets through a timer that is still held but has no time left, so the old
    // entry is removed before the new one is added under the same key.
    timers.DeleteTimer(key);
    timers.AddTimer(key, 0, engine::Clock::Now(), timerRow->Time.Value(), 1, false);
    return true;
}

}  // namespace KoroGame
