#pragma once

namespace KoroFramework {

// The screen's sleep time-out that the game asks for: a number of seconds, or one of the two
// special values. The presenter reads it (a desktop window keeps the screen awake while it is
// kNever); the game only sets it.
class ScreenSleep {
  public:
    static constexpr int kNever = -1;          // the screen stays on
    static constexpr int kSystemSetting = -2;  // whatever the device is set to

    static void SetTimeout(int seconds) { timeout_ = seconds; }
    static int Timeout() { return timeout_; }

  private:
    static inline int timeout_ = kSystemSetting;
};

}  // namespace KoroFramework
