#pragma once
#include "engine/Box.h"
#include "framework/NoticeEnum.h"
#include "framework/Singleton.h"
#include "tables/TimerIdData.h"

// The two endless timers that give the player income over time, while the game runs and while
// it is closed: `AddPP` gives every pig stamina, `RATimes` gives the resource islands their
// attempts back. Both live in TimerModule under the key (Id) of their TimerIdData row, with the
// row's seconds (Time) per cycle and 99999999 cycles, which every grant restores.
//
// StartCheckTimer (run once the maps are built) grants what was earned while the game was
// closed. From then on, on every RUN tick, a timer with exactly one second left in its cycle
// has its grant done 1.1 s later (game time), once the cycle has finished; a tick that misses
// that second leaves the cycle to a later grant, which pays the finished cycles together.
// Before StartCheckTimer nothing is granted. It listens to RUN while it is active.
//
// The timer operations need no scene state, so they are static: the resource-island attempts
// start and stop the RATimes timer through them also when no TimerManager is in the scene.
class TimerManager : public Singleton<TimerManager> {
  public:
    using TimerEnum = TimerIdData::TimerEnum;

    // The cycles the endless timers hold, restored at every grant.
    static constexpr int kEndlessCycles = 99999999;
    // How long after the tick with one second left the grant is done.
    static constexpr double kGrantDelay = 1.1;

    bool isStartCheckTimer = false;

    // Grants what the timers earned while the game was closed (the stamina timer is started
    // when missing; the attempt timer only runs while attempts are below their cap), then lets
    // the RUN ticks grant.
    void StartCheckTimer();

    // Whether the timer is stored. Any timer other than AddPP and RATimes, or one without a
    // TimerIdData row, counts as absent.
    static bool HaveTimer(TimerEnum timerEnum);
    // Starts the timer (a repeating one of the row's seconds, counting from now), or restores
    // the cycles of a running one. Any timer other than AddPP and RATimes: nothing.
    static void AddTimer(TimerEnum timerEnum);
    // Removes the timer.
    static void DeleteTimer(TimerEnum timerEnum);
    // The seconds left in the timer's running cycle; 0 without the timer.
    static int GetTimerNextTime(TimerEnum timerEnum);

    // Grants the stamina timer's finished cycles (each the AddPPValue of NumValueData to every
    // pig) and restarts the count of cycles.
    static void AddPP();
    // Grants the attempt timer's finished cycles (one attempt each, up to the cap) and restarts
    // the count of cycles.
    static void AddRATimes();

    // Registers the component under "TimerManager".
    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnRun(NoticeEnum id, engine::Args& args);
    // The timer's key in TimerModule; false for a timer this manager does not keep or without
    // a TimerIdData row (logged by the table).
    static bool KeyOf(TimerEnum timerEnum, int& key, int& seconds);
    // The finished cycles of the timer, consumed; 0 without the timer.
    static int TakeFinishedCycles(TimerEnum timerEnum);
};
