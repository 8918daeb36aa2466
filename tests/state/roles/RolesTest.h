#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/HouseModule.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "state/WeaponModule.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace snout::test {

using Ids = std::vector<int>;

// The pig modules on the shipped tables, logged in as "u1".
class RolesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Login();
    }

    static KoroGame::RoleModule& Roles() { return KoroGame::RoleModule::Instance(); }
    static KoroGame::HouseModule& Houses() { return KoroGame::HouseModule::Instance(); }
    static KoroGame::RoleRecycleModule& Recycle() { return KoroGame::RoleRecycleModule::Instance(); }
    static KoroGame::WeaponModule& Stock() { return KoroGame::WeaponModule::Instance(); }

    // A pig that joins with a record of known attributes: the store of departed pigs holds it
    // first, as the pub leaves it, so no random spread is involved.
    static std::shared_ptr<KoroGame::RoleSeri> Join(int roleID, int power, int intelligence, int diligent,
                                                    int luck) {
        auto record = std::make_shared<KoroGame::RoleSeri>(roleID, power, intelligence, diligent, luck);
        Recycle().AddRole(roleID, record);
        Roles().AddRole(roleID);
        return record;
    }
};

}  // namespace snout::test
