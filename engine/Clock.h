#pragma once
#include "engine/DateTime.h"

namespace engine {

// The device's local date and time. Every wall-clock read of the game goes through here, so
// tests and the headless runner can set the clock and move it.
class Clock {
  public:
    // Local time now (ticks precision, kind Local).
    static DateTime Now();
    // UTC now; follows the same setting or offset as Now().
    static DateTime UtcNow();

    // From now on Now() answers `local` until moved or released.
    static void Set(DateTime local);
    // Moves a set clock, or shifts the real one, by seconds.
    static void Advance(double seconds);
    // Back to the system clock with no offset.
    static void UseSystem();
    static bool IsSet();

  private:
    static DateTime SystemLocalNow();
};

}  // namespace engine
