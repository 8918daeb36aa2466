#include "state/TaskModule.h"

namespace KoroGame {

void TaskModule::CheckTask() {
    // No task lists are held yet; once they are, this recounts them and broadcasts the task
    // button states.
}

}  // namespace KoroGame
