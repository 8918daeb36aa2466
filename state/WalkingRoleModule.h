#pragma once
#include <cstdint>

#include "engine/OrderedDict.h"
#include "tables/Module.h"

namespace KoroGame {

// The pigs walking on a map right now (role id to 1). The map code adds a pig when it sends it
// walking to a target and removes it when it is back home, has arrived for good or is taken off
// the map; the task dispatchers skip walking pigs. Not saved: empty at every start.
class WalkingRoleModule : public KoroFramework::Module<WalkingRoleModule> {
  public:
    // Does nothing: there is nothing to load.
    void Init() override {}

    // Adds the pig when it is not in the set yet.
    void AddWalkingRole(int roleID) { dic.TryAdd(roleID, 1); }
    // Removes the pig when it is there.
    void RemoveWalkingRole(int roleID) { dic.Remove(roleID); }
    bool IsWalking(int roleID) const { return dic.Contains(roleID); }

    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
