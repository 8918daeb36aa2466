#pragma once
#include <optional>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/OrderedDict.h"
#include "state/DataType.h"
#include "state/StateModule.h"

namespace KoroGame {

// Activity counters by DataType, kept for the whole game ("DATADIC") and for today
// ("DATADIC2", Dictionary<DataType, int> each). The date of today's counters is saved with them
// as ISO 8601 local text ("yyyy-MM-ddTHH:mm:ss") under "DATADIC2DATE"; today's counters are
// emptied lazily by the first count or read of today's counts on another calendar day.
class DataModule : public StateModule<DataModule> {
  public:
    static constexpr std::string_view save = "DATADIC";
    static constexpr std::string_view save2 = "DATADIC2";
    static constexpr std::string_view saveDate = "DATADIC2DATE";

    engine::OrderedDict<DataType, int> dic;   // lifetime counts
    engine::OrderedDict<DataType, int> dic2;  // today's counts

    // Loads both dictionaries as stored (saving both empty, with the date, on a first start).
    // A date text that cannot be read is logged and kept aside under "DATADIC2DATE.unreadable",
    // and the counters count as today's until the next save writes a new date.
    void LoadMessage();
    // Saves "DATADIC", "DATADIC2" and the current date-time under "DATADIC2DATE".
    void SaveMessage();

    // Counts an activity: on a new day today's counters are emptied (and saved) first; then
    // both counts grow by `count`, the module saves, and the tasks are re-checked.
    void AddDataCount(DataType dataType, int count);
    // The lifetime count, 0 when never counted.
    int GetDataCount(DataType dataType) const;
    // Today's count, after the daily reset; 0 when not counted today.
    int GetDataCount2(DataType dataType);
    bool HaveKey(DataType dataType) const { return dic.Contains(dataType); }
    // Whether today's counters belong to another calendar day; a true answer logs
    // "每日任务数据刷新".
    bool NotToday() const;

    // Empties both dictionaries and saves.
    void ClearAll();

  private:
    // Empties today's counters and saves, when they belong to another day.
    void ResetIfNotToday();

    // The date saved under "DATADIC2DATE"; none when the entry is missing (counts as today).
    std::optional<engine::DateTime> date_;
};

}  // namespace KoroGame
