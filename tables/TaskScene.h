#pragma once
#include <cstdint>

#include "tables/GameEnum.h"

// The chain a task belongs to, numbered as declared; TaskData names it by the member name.
// A new save starts the tutorial chain and holds every daily task; the end of the tutorial
// starts home, farm, adventure and fishFarming. Nothing starts lumberingAndMining or story.
#define SNOUT_TASK_SCENE_MEMBERS(X) \
    X(home, 0)                      \
    X(farm, 1)                      \
    X(fishFarming, 2)               \
    X(adventure, 3)                 \
    X(lumberingAndMining, 4)        \
    X(story, 5)                     \
    X(daily, 6)                     \
    X(tutorial, 7)
SNOUT_GAME_ENUM(TaskScene, SNOUT_TASK_SCENE_MEMBERS)
