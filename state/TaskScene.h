#pragma once
#include <cstdint>

// The chain a task belongs to, numbered as declared; TaskData names it by the member name.
// A new save starts the tutorial chain and holds every daily task; the end of the tutorial
// starts home, farm, adventure and fishFarming. Nothing starts lumberingAndMining or story.
enum class TaskScene : std::int32_t {
    home = 0,
    farm = 1,
    fishFarming = 2,
    adventure = 3,
    lumberingAndMining = 4,
    story = 5,
    daily = 6,
    tutorial = 7,
};
