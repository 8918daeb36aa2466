/*
 * Grants the free diamonds after an ad and starts their cooldown. AdEvent makes every check before
 * it changes anything, so a refusal leaves both the diamonds and the timer as they were.
 */
#include "ui/DiamondGift.h"

#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/TimerModule.h"
#include "tables/NumValueData.h"
#include "tables/TimerIdData.h"

using KoroFramework::NoticeTool;

int DiamondGift::GiftCount() {
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::DiamondGiftCount);
    // The cast drops the fraction: 5.9 gives 5, and 0.5 gives 0, which AdEvent refuses.
    return row ? static_cast<int>(row->Value) : 0;
}

bool DiamondGift::AdEvent(AdReason, bool success) {
    const std::string refused = "DiamondGift.AdEvent: no gift: ";
    if (!success) {
        engine::Log::Warning(refused + "the ad was not watched");
        return false;
    }
    auto row = TimerIdData::GetData(TimerIdData::TimerEnum::DiamondGift);
    if (!row || row->Time.Value() < 0) {
        engine::Log::Error(refused + (row ? "the TimerIdData row DiamondGift has a negative Time"
                                          : "the TimerIdData row DiamondGift is missing"));
        return false;
    }
    const int count = GiftCount();
    if (count < 1) {
        engine::Log::Error(refused + "DiamondGiftCount is not above 0");
        return false;
    }
    const int key = row->Id.Value();
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    // The key is tested first, so the remaining time is asked only of a timer that exists.
    if (timers.HaveKey(key) && timers.GetNextTime(key) > 0) {
        engine::Log::Warning(refused + "its cooldown runs another " +
                             std::to_string(timers.GetNextTime(key)) + " s");
        return false;
    }
    MyTool::AddOneItem(4, count);
    // A finished timer may still be held under this key, so it is removed before the new one is
    // added. The notice follows last, when the new cooldown is already in place.
    timers.DeleteTimer(key);
    timers.AddTimer(key, 0, engine::Clock::Now(), row->Time.Value(), 1, false);
    NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
    return true;
}

void DiamondGift::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<DiamondGift>(
        "DiamondGift", {Field<DiamondGift>("countText", &DiamondGift::countText),
                        Field<DiamondGift>("button", &DiamondGift::button)});
}
