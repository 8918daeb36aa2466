#pragma once
#include <functional>

#include "engine/Routine.h"

namespace KoroFramework {

// Delayed calls in real time.
class TimeTools {
  public:
    // A routine that waits `delay` seconds of real time (the game's time scale does not slow or
    // stop it), then calls `callback` once and ends. The caller starts it on one of its own
    // components, and it ends with that component's object.
    static engine::Routine DelayCallback(float delay, std::function<void()> callback);
};

}  // namespace KoroFramework
