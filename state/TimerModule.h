#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "engine/DateTime.h"
#include "engine/OrderedDict.h"
#include "framework/NoticeEnum.h"
#include "state/SlotType.h"
#include "state/StateModule.h"
#include "state/Timer.h"

namespace KoroGame {

// Every wait of the game: saved countdowns under the id of what is waiting (a slot, building,
// kitchen or class-room id, or a global timer id of TimerIdData); the caller picks the key.
//
// Timers do not tick. Each query reads engine::Clock and computes how many cycles have passed
// since the timer's start and how long the running cycle still has to go, so time with the game
// closed counts by itself. Elapsed time is the absolute difference between now and the start,
// cut to whole seconds: a clock set back counts like the same time passed.
//
// Saved whole under "TIMERSDIC" (Dictionary<int, KoroGame.Timer>) after every change, the
// speed-ups included, so that what the player paid for survives a restart.
class TimerModule : public StateModule<TimerModule> {
  public:
    static constexpr std::string_view save = "TIMERSDIC";

    // Speed factor for the seconds of timers added from now on; 1 at every start of the game.
    float timerTime = 1.0f;

    // Loads the timers, sets the factor to 1 and listens to CHANGETIMERTIME for as long as the
    // module lives.
    void Init() override;
    void LoadMessage();
    void SaveMessage();

    // Listener of CHANGETIMERTIME (the developer panel): args[0] is the new factor, a float.
    // Honoured only while the setting developer_inputs is on; otherwise logged and ignored. A
    // factor that is not a positive finite number is refused with a log. Timers already stored
    // keep their seconds.
    void ChangeTimerTime(NoticeEnum noticeId, engine::Args& args);

    // Stores a new timer of `time2` seconds (times the factor) and `num` cycles, counting from
    // `time1`, and saves. A key already present is refused with "插入失败，已存在相同key{0}"; the
    // existing timer is kept and nothing is saved. Negative seconds or cycles are refused with a
    // log as well.
    void AddTimer(int key, int itemid, engine::DateTime time1, int time2, int num, bool isAuto);

    bool HaveKey(int key) const { return dic.Contains(key); }
    // The stored record itself, or null for a key without a timer. The pointer is valid until
    // the next change of the module; change the timer only through the module's operations.
    const Timer* GetTimerData(int key) const { return dic.Find(key); }
    int GetTimerCount() const { return dic.Count(); }

    // Cycles finished and not yet consumed: for an auto timer at most `count`, for a non-auto
    // one 0 or 1; 0 for a key without a timer and for a timer of 0 seconds.
    int GetTimes(int key) const;
    // Seconds left in the running cycle; 0 when nothing is left to wait for and for a key
    // without a timer. With the clock set back before the start it can be 0 or negative.
    int GetNextTime(int key) const;

    // Consumes the finished cycles: an auto timer goes on with the cycle running now, a non-auto
    // one starts its next cycle now; a timer without cycles left is removed. Saves. A key
    // without a timer is logged and nothing changes.
    void DeleteTimes(int key);
    // Removes the timer and saves; a key without a timer changes and saves nothing.
    void DeleteTimer(int key);
    // Sets the cycles still to run when the key is present; saves in every case.
    void ChangeTimerCount(int key, int count);

    // The speed-ups; each saves at once. A key without a timer changes and saves nothing.
    // Diamond speed-up: every cycle then lasts one second.
    void CompleteTimer(int key);
    // Rewarded-ad speed-up: the start moves back by the DiamondJumpTime of NumValueData.
    void ADTimeJump(int timerID);
    // The start moves back by `time` seconds.
    void TimeJump(int timerID, int time);
    // Sets the consumed-cycle count to 0 and saves; a key without a timer is logged.
    void ClearDeleteTimesCount(int key);

    // How many timer keys are slot ids of SlotModule whose slot type is `type`.
    int GetRuningSlotTimerBySlotType_Visitor(SlotType type) const;
    // How many timer keys are slot ids whose slot type is planting to zoo, kitchen or classRoom.
    int GetRuningSlotTimer_Visitor() const;

    // Removes every timer and saves.
    void ClearAll();

    // The timer keys in dictionary order; the caller owns the list.
    std::vector<int> GetKeys() const { return dic.Keys(); }
    // Read-only view of every timer, in dictionary order.
    const engine::OrderedDict<int, Timer>& Timers() const { return dic; }

  private:
    // The start moved back by `seconds` and saved, when the key holds a timer.
    void MoveStartBack(int key, std::int64_t seconds);

    engine::OrderedDict<int, Timer> dic;
};

}  // namespace KoroGame
