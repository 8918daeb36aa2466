/*
 * Hands the work places of an older save over to RoleModule, then deletes the old entry.
 */
#include "state/WorkingPlaceModule.h"

#include "state/RoleModule.h"

namespace KoroGame {

void WorkingPlaceModule::Init() {
    if (!Account().HasKey(save)) return;
    dic.Clear();
    if (Account().TryLoadStruct(save, dic)) {
        RoleModule& roles = RoleModule::Instance();
        for (const auto& [place, roleIDs] : dic) {
            for (int roleID : roleIDs) {
                // Passing the pig's own state back changes only its place.
                if (auto role = roles.GetRole(roleID)) roles.SetWorkingPlace(roleID, place, role->state);
            }
        }
    }
    Account().RemoveStruct(save);
}

}  // namespace KoroGame
