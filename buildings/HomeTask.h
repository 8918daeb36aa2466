#pragma once
#include "world/RequestRoleType.h"

// One home pig job, in memory only: the pig (0 = any free pig), the building whose pig target is
// the destination (0 for a stroll) and what the pig does on arrival.
struct HomeTask {
    int roleID = 0;
    int buildingID = 0;
    RequestRoleType type = RequestRoleType::None;

    HomeTask() = default;
    HomeTask(int role, int building, RequestRoleType kind) : roleID(role), buildingID(building), type(kind) {}
};
