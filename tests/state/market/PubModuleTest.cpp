/*
 * Checks who is seated in the pub and where the seated pigs' records come from. UpdatePubRole
 * draws from the pigs the player does not own, within the potential the level allows, and restarts
 * a wait of 1800 seconds. AddRole shares its records with the recycle store: a kept record is
 * taken out and seated, a fresh one is put in. Most tests use Own first to narrow the candidates
 * until the result is known in spite of the random draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "state/PubModule.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "tests/state/pay/PayTest.h"

namespace {

using KoroGame::PubModule;
using Ids = std::vector<int>;

// On the shipped pigs: 4001 to 4004 have potential 1, 4005 to 4007 potential 2.
class PubModuleTest : public snout::test::PayTest {
  protected:
    void SetUp() override {
        PayTest::SetUp();
        // A fixed seed makes the draws the same on each run.
        engine::Random::Seed(11);
    }
    static PubModule& Pub() { return PubModule::Instance(); }
    static KoroGame::RoleModule& Roles() { return KoroGame::RoleModule::Instance(); }
    static KoroGame::RoleRecycleModule& Recycle() { return KoroGame::RoleRecycleModule::Instance(); }
    static void Own(const Ids& pigs) {
        for (int id : pigs)
            Roles().AddRole(id);
    }
};

TEST_F(PubModuleTest, ANewPlayersPubSeatsOnePigOfPotentialOne) {
    const Ids seated = Pub().FindAllPubRoles(1);
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_GE(seated[0], 4001);
    EXPECT_LE(seated[0], 4004);
    EXPECT_EQ(Pub().GetNextTime(), 1800);
    EXPECT_EQ(Saved("PUBDATE"), engine::Clock::Now().ToIso());
}

TEST_F(PubModuleTest, EveryCandidateCanBeSeatedTheLastOneToo) {
    Own({4001, 4002});
    std::set<int> seen;
    // Two candidates are left, and 40 draws are ample to meet both. A draw that left out the end
    // of the list would not seat 4004.
    for (int n = 0; n < 40; ++n) {
        Pub().UpdatePubRole(1);
        for (int id : Pub().FindAllPubRoles(1))
            seen.insert(id);
    }
    EXPECT_EQ(seen, (std::set<int>{4003, 4004}));
}

TEST_F(PubModuleTest, AKindDrawnTwiceIsSeatedOnce) {
    // Leaves 4007 as the one pig that can be seated, so a second draw must hit it again.
    Own({4001, 4002, 4003, 4004, 4005, 4006, 4015, 4016});
    Logs().Clear();
    Pub().UpdatePubRole(2);
    EXPECT_EQ(Pub().FindAllPubRoles(2), Ids{4007});
    EXPECT_TRUE(Logs().Contains("已存在角色ID4007"));

    Own({4007});
    Logs().Clear();
    Pub().UpdatePubRole(2);
    EXPECT_TRUE(Pub().FindAllPubRoles(2).empty());
    EXPECT_TRUE(Logs().Contains("无可邀请至酒馆的角色"));
    Pub().UpdatePubRole(0);
    EXPECT_TRUE(Pub().FindAllPubRoles(0).empty());
}

TEST_F(PubModuleTest, ASeatedRecordIsTheOneTheDepartedStoreKeeps) {
    Own({4001, 4002, 4003, 4004});
    // The pigs are owned before the pub is first used, so its opening draw seats nobody and the
    // seats below are exactly those added by hand.
    EXPECT_TRUE(Pub().FindAllPubRoles(1).empty()) << "no candidate of potential 1 left";
    Pub().AddRole(4005);
    auto seated = Pub().GetRole(4005);
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(Recycle().GetRole(4005), seated) << "a fresh seat is kept for the pig's return";

    auto kept = std::make_shared<KoroGame::RoleSeri>(4006, 30, 31, 32, 33);
    Recycle().AddRole(4006, kept);
    Pub().AddRole(4006);
    // Compares pointers: the kept record itself is seated, not a copy of its values.
    EXPECT_EQ(Pub().GetRole(4006), kept);
    EXPECT_FALSE(Recycle().HaveKey(4006)) << "taken out of the store";

    Pub().RemoveRole(4006);
    EXPECT_EQ(Pub().FindAllPubRoles(1), Ids{4005});
    const std::string saved = Saved("PUBDIC");
    Pub().RemoveRole(4006);
    EXPECT_TRUE(Logs().Contains("酒馆不存在角色4006"));
    EXPECT_EQ(Saved("PUBDIC"), saved);
}

TEST_F(PubModuleTest, TheRefreshWaitAndTheSeatsReadBackAfterARestart) {
    Pub().UpdatePubRole(2);
    const Ids seated = Pub().FindAllPubRoles(2);
    // Copied by value, because the record is compared after Restart has dropped the modules.
    const KoroGame::RoleSeri record = *Pub().GetRole(seated[0]);
    engine::Clock::Advance(-3600);
    EXPECT_EQ(Pub().GetNextTime(), 0) << "a clock set back an hour counts as an hour passed";
    // The net shift is 700 seconds forward, which leaves 1800 - 700 = 1100.
    engine::Clock::Advance(3600 + 700);
    Restart();
    EXPECT_EQ(Pub().FindAllPubRoles(2), seated);
    EXPECT_EQ(*Pub().GetRole(seated[0]), record);
    EXPECT_EQ(Pub().GetNextTime(), 1100);
}

}  // namespace
