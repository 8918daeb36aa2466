// The smaller records of the adventure: enemies met, fertilizer monsters, the resource-island
// attempts and the fighters' attack kinds.
#include <gtest/gtest.h>

#include <vector>

#include "adventure/FightPig.h"
#include "engine/nrbf/Nrbf.h"
#include "state/EnemyModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "state/TimerManager.h"
#include "state/TimerModule.h"
#include "tests/adventure/AdventureTest.h"

namespace {

using namespace KoroGame;
using engine::LogLevel;
using snout::test::Ids;

class AdventureRecordsTest : public snout::test::AdventureTest {};

TEST_F(AdventureRecordsTest, EnemiesAreRecordedOnceInTheOrderMet) {
    auto& enemies = EnemyModule::Instance();
    // Logging in already saves an empty list, encoded as an array of 32-bit integers.
    EXPECT_EQ(Saved("ENEMYDIC"), engine::nrbf::EncodeBase64(std::vector<std::int32_t>{}));
    Unsave("ENEMYDIC");
    // No enemy 8999 is in the table, so it is neither recorded nor saved.
    enemies.AddEnemy(8999);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused 8999"));
    EXPECT_FALSE(IsSaved("ENEMYDIC"));

    enemies.AddEnemy(8003);
    enemies.AddEnemy(8002);
    Unsave("ENEMYDIC");
    enemies.AddEnemy(8003);
    EXPECT_TRUE(IsSaved("ENEMYDIC")) << "meeting an enemy again saves anyway";
    EXPECT_EQ(enemies.enemyHasBeenFound, (std::vector<std::int32_t>{8003, 8002}));

    // The flag puts the bosses first, here 8002, followed by the normal enemies in table order;
    // without it bosses are left out. Enemies not met yet, such as 8001, are listed too.
    EXPECT_EQ(enemies.GetLevelEnemyList(3, true), (Ids{8002, 8001, 8003}));
    EXPECT_EQ(enemies.GetLevelEnemyList(3, false), (Ids{8001, 8003}));
    // Unlike the level lists, this one and the boss list hold only enemies that were met, so 8001
    // is absent.
    EXPECT_EQ(enemies.GetNormalEnemyList(), (Ids{8003}));
    EXPECT_EQ(enemies.GetBossList(), (Ids{8002}));
    EXPECT_EQ(EnemyModule::GetAllNormalEnemy(), (Ids{8001, 8003, 8004}));

    Restart();
    EXPECT_TRUE(EnemyModule::Instance().HaveKey(8002));
    EnemyModule::Instance().ClearAll();
    // The first restart proves that the meetings were saved, this one that the clearing was.
    Restart();
    EXPECT_TRUE(EnemyModule::Instance().enemyHasBeenFound.empty());
}

TEST_F(AdventureRecordsTest, FertilizerMonstersGetDenseKeysAndTheBagListsTheFreeOnesByLevel) {
    auto& monsters = FertilizerMonsterModule::Instance();
    monsters.AddFertilizerMonster(6001, 3);  // level 2; a count of 3 adds one monster
    monsters.AddFertilizerMonster(6002, 1);  // level 5
    monsters.AddFertilizerMonster(6001, 1);  // level 2
    monsters.AddFertilizerMonster(6003, 1);  // level 1
    monsters.AddFertilizerMonster(6004, 1);  // level 6: counted, never listed
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "添加肥料怪6002"));
    EXPECT_EQ(monsters.GetKeys(), (Ids{20001, 20002, 20003, 20004, 20005}));
    // Each record has its own key while monster ids may repeat: 20001 and 20003 are both monster
    // 6001.
    EXPECT_EQ(monsters.FindAllFertilizerMonster(), (Ids{6001, 6002, 6001, 6003, 6004}));
    // Higher levels come first and equal levels keep key order: 20002 is level 5, 20001 and 20003
    // are level 2, 20004 is level 1. Record 20005 is level 6 and is left out.
    EXPECT_EQ(monsters.FindAllFreeMonster(), (Ids{20002, 20001, 20003, 20004}));

    monsters.AddFertilizerMonster(6999, 1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused 6999"));
    EXPECT_EQ(monsters.dic.Count(), 5);

    // The argument is a record key, not a monster id, since an id could not tell the two 6001
    // records apart.
    monsters.SetMonsterToFarm(20001);
    monsters.SetMonsterToFarm(20099);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "no monster under record key 20099"));
    Restart();
    auto& again = FertilizerMonsterModule::Instance();
    EXPECT_EQ(again.FindAllFenceMonster(), (Ids{20001}));
    // A monster on the farm leaves the free list, and the restart shows that its state was saved.
    EXPECT_EQ(again.FindAllFreeMonster(), (Ids{20002, 20003, 20004}));
    again.FreeMonster(20001);
    EXPECT_TRUE(again.FindAllFenceMonster().empty());
}

TEST_F(AdventureRecordsTest, AttemptsStartFullAndTheRefillTimerRunsOnlyBelowTheCap) {
    auto& attempts = ResourcesAdventureTimesModule::Instance();
    EXPECT_EQ(attempts.GetAdventureTimes(), 5);
    // The saved key ends with the account id, so each account has its own count, stored as a plain
    // integer.
    EXPECT_EQ(Store().KindOf("ADVENTURETIMESu1"), engine::Prefs::Kind::Int);
    EXPECT_FALSE(TimerManager::HaveTimer(TimerIdData::TimerEnum::RATimes));

    attempts.UseAdventureTimes();
    EXPECT_EQ(attempts.GetAdventureTimes(), 4);
    EXPECT_TRUE(TimerModule::Instance().HaveKey(90300)) << "a use below the cap starts the refill";
    // Adding 3 to 4 would give 7, but the count is cut to the table's MaxRATimes of 5.
    attempts.AddAdventureTimes(3);
    EXPECT_EQ(attempts.GetAdventureTimes(), 5);
    EXPECT_TRUE(attempts.AdventureTimesIsMax());
    EXPECT_FALSE(TimerModule::Instance().HaveKey(90300)) << "the cap stops the refill";

    attempts.AddAdventureTimes(-1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused a negative count -1"));
    // The refused -1 left the count at 5, so five of these uses take an attempt and the sixth
    // finds none.
    for (int i = 0; i < 6; ++i)
        attempts.UseAdventureTimes();
    EXPECT_EQ(attempts.GetAdventureTimes(), 0) << "no attempt is taken below 0";
    Restart();
    EXPECT_EQ(ResourcesAdventureTimesModule::Instance().GetAdventureTimes(), 0);
}

TEST(FightPigTest, APigTakesItsWeaponsAttackKindWhenTheWeaponNamesOne) {
    using A = FightPig::AttackType;
    EXPECT_EQ(static_cast<int>(A::normal), 0);
    EXPECT_EQ(static_cast<int>(A::remote), 1);
    EXPECT_EQ(FightPig::AttackTypeOfWeapon(1, A::normal), A::remote);
    EXPECT_EQ(FightPig::AttackTypeOfWeapon(0, A::remote), A::normal);
    // Only 0 and 1 name an attack kind, matching the enum values checked above. With other
    // numbers, such as 2 or -1, the pig keeps the kind passed as the second argument.
    EXPECT_EQ(FightPig::AttackTypeOfWeapon(2, A::remote), A::remote);
    EXPECT_EQ(FightPig::AttackTypeOfWeapon(-1, A::normal), A::normal);
}

}  // namespace
