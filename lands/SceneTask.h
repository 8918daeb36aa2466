#pragma once
#include "world/RequestRoleType.h"

// A pig job of a map controller, in memory only: the plot it is for (0 for a
// stroll) and what the pig is to do there.
struct SceneTask {
    int landID = 0;
    RequestRoleType type = RequestRoleType::None;

    SceneTask() = default;
    SceneTask(int landID, RequestRoleType type) : landID(landID), type(type) {}
};
