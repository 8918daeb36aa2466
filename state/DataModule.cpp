/*
 * Counts activities in two dictionaries, one for the whole game and one for the current day. Each
 * save stamps both with the present time, and that stamp later tells whether the daily counts are
 * out of date.
 */
#include "state/DataModule.h"

#include <cstdint>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/DataTools.h"
#include "framework/SaveStore.h"
#include "state/TaskModule.h"

namespace KoroGame {

namespace {

// Adds in unsigned arithmetic, so a sum past the int range wraps instead of being undefined:
// 2147483647 + 1 gives -2147483648.
int Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void DataModule::LoadMessage() {
    if (!Account().HasKey(save)) SaveMessage();
    Account().TryLoadStruct(save, dic);
    Account().TryLoadStruct(save2, dic2);
    date_ = LoadDateValue(saveDate);
}

void DataModule::SaveMessage() {
    const engine::DateTime now = engine::Clock::Now();
    SaveStructValue(save, dic);
    SaveStructValue(save2, dic2);
    SaveStringValue(saveDate, now.ToIso());
    date_ = now;
}

bool DataModule::NotToday() const {
    if (!date_) return false;
    const engine::DateTime now = engine::Clock::Now();
    // Compares calendar days, not elapsed time: 23:59 and 00:01 differ.
    if (date_->Date() == now.Date()) return false;
    engine::Log::Info("每日任务数据刷新");
    return true;
}

void DataModule::ResetIfNotToday() {
    if (!NotToday()) return;
    dic2.Clear();
    SaveMessage();
}

void DataModule::AddDataCount(DataType dataType, int count) {
    // Must run before the save below, which would otherwise stamp yesterday's counts with today's
    // date.
    ResetIfNotToday();
    dic.Set(dataType, Add(dic.Find(dataType) ? *dic.Find(dataType) : 0, count));
    dic2.Set(dataType, Add(dic2.Find(dataType) ? *dic2.Find(dataType) : 0, count));
    SaveMessage();
    TaskModule::Instance().CheckTask();
}

int DataModule::GetDataCount(DataType dataType) const {
    const int* n = dic.Find(dataType);
    return n ? *n : 0;
}

int DataModule::GetDataCount2(DataType dataType) {
    ResetIfNotToday();
    const int* n = dic2.Find(dataType);
    return n ? *n : 0;
}

void DataModule::ClearAll() {
    dic.Clear();
    dic2.Clear();
    SaveMessage();
}

}  // namespace KoroGame
