#pragma once
#include <cstdint>

#include "engine/DateTime.h"
#include "engine/nrbf/Record.h"

namespace KoroGame {

// One saved countdown of TimerModule. It does not tick: it keeps the local date-time at which
// the current counting began and the seconds one cycle takes, and every query computes the
// cycles passed from the clock.
struct Timer {
    // Never set; always 0.
    std::int32_t timerID = 0;
    // What the countdown produces or concerns (an item, pig, building or route id), chosen by
    // the caller; the module does not read it.
    std::int32_t itemID = 0;
    // Local date-time at which the current counting began.
    engine::DateTime timeStart;
    // Seconds one cycle takes.
    std::int32_t timeNeed = 0;
    // Cycles still to be consumed.
    std::int32_t count = 0;
    // Saved as "auto" (a C++ keyword, hence the underscore): whether cycles run back to back
    // (true) or one cycle is produced and then waits until it is consumed (false).
    bool auto_ = false;
    // Cycles consumed so far; kept in the record, never read by the game.
    std::int32_t deleteTimesCount = 0;

    Timer() = default;
    Timer(std::int32_t itemID, engine::DateTime timeStart, std::int32_t timeNeed, std::int32_t count,
          bool isAuto)
        : itemID(itemID), timeStart(timeStart), timeNeed(timeNeed), count(count), auto_(isAuto) {}

    bool operator==(const Timer& o) const {
        return timerID == o.timerID && itemID == o.itemID && timeStart == o.timeStart &&
               timeStart.kind == o.timeStart.kind && timeNeed == o.timeNeed && count == o.count &&
               auto_ == o.auto_ && deleteTimesCount == o.deleteTimesCount;
    }
};

NRBF_RECORD(Timer, "KoroGame.Timer", NRBF_FIELD(timerID), NRBF_FIELD(itemID), NRBF_FIELD(timeStart),
            NRBF_FIELD(timeNeed), NRBF_FIELD(count), NRBF_FIELD_AS("auto", auto_),
            NRBF_FIELD(deleteTimesCount));

}  // namespace KoroGame
