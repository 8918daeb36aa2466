#pragma once
#include "framework/Module.h"

namespace KoroGame {

// The player's tasks. For now only the completion hook exists: the modules whose numbers feed
// task progress (slots, counters, pigs, technologies, adventure) call CheckTask after each
// change, so the calls are already in place where they belong.
class TaskModule : public KoroFramework::Module<TaskModule> {
  public:
    void Init() override {}

    // Re-checks every task against the numbers of the modules that own them. The task lists
    // are not held yet, so there is nothing to check.
    void CheckTask();
};

}  // namespace KoroGame
