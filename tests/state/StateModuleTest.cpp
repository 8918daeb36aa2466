/*
 * Checks how a DicModule keeps its state in the store: the default written on first use, the key
 * order, the separation of users and the handling of unreadable text. A small module with an int
 * dictionary stands for the game's modules. The tests log in before the first Instance(), because
 * loading depends on the user, and read saved state back after a reload and a new login.
 */
#include <gtest/gtest.h>

#include "state/StateModule.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace {

// A module of the commonest shape, as the game's modules declare themselves.
class CountsModule : public KoroGame::DicModule<CountsModule, int, int> {
  public:
    // The store key is this text followed by the user, so u1's state lies under COUNTSDICu1.
    static constexpr const char* save = "COUNTSDIC";
    // Saving is part of each change; a change left unsaved would be lost at the next Reload.
    void Set(int id, int n) {
        dic.Set(id, n);
        SaveMessage();
    }
    void Remove(int id) {
        dic.Remove(id);
        SaveMessage();
    }
};

class StateModuleTest : public snout::test::GameTest {
  protected:
    // Drops every module, as a game reload does; the next Instance() loads from the store.
    void Reload() { KoroFramework::RootModule::DestroyInstance(); }
};

TEST_F(StateModuleTest, AFirstStartWritesTheDefaultAndASecondReadWritesNothing) {
    Login("u1");
    // Logging in alone writes nothing; the first Instance() call below does.
    EXPECT_FALSE(Store().HasKey("COUNTSDICu1"));
    CountsModule& first = CountsModule::Instance();
    ASSERT_TRUE(Store().HasKey("COUNTSDICu1"));
    std::string written = Store().GetString("COUNTSDICu1");
    EXPECT_EQ(&CountsModule::Instance(), &first);
    EXPECT_EQ(Store().GetString("COUNTSDICu1"), written);
    EXPECT_EQ(first.dic.Count(), 0);
}

TEST_F(StateModuleTest, OrderAfterRemoveAndAddSurvivesAReload) {
    Login("u1");
    auto& m = CountsModule::Instance();
    for (int id : {5, 1, 3})
        m.Set(id, id * 10);
    m.Remove(1);
    m.Set(7, 70);  // takes the place of 1
    // Appending would give 5, 3, 7 and sorting 3, 5, 7, so this order shows that 7 took the freed
    // place.
    EXPECT_EQ(m.GetKeys(), (std::vector<int>{5, 7, 3}));
    Reload();
    Login("u1");
    // The module is fetched again because m refers to the one that Reload dropped.
    EXPECT_EQ(CountsModule::Instance().GetKeys(), (std::vector<int>{5, 7, 3}));
    EXPECT_EQ(CountsModule::Instance().dic.At(7), 70);
}

TEST_F(StateModuleTest, ClearAllLeavesAnEmptyValueAndUsersStaySeparate) {
    Login("u1");
    CountsModule::Instance().Set(2, 20);
    Reload();
    Login("u2");
    EXPECT_FALSE(CountsModule::Instance().HaveKey(2)) << "another user's state";
    CountsModule::Instance().ClearAll();
    EXPECT_TRUE(Store().HasKey("COUNTSDICu2"));
    Reload();
    Login("u1");
    EXPECT_TRUE(CountsModule::Instance().HaveKey(2));
}

TEST_F(StateModuleTest, AnUnreadableValueIsKeptAsideAndTheDefaultUsed) {
    // Stored before the first Instance(), so that loading meets the bad text.
    Store().SetString("COUNTSDICu1", "not a stream");
    Login("u1");
    EXPECT_EQ(CountsModule::Instance().dic.Count(), 0);
    EXPECT_EQ(Store().GetString("COUNTSDICu1.unreadable"), "not a stream");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "COUNTSDICu1"));
}

TEST_F(StateModuleTest, AReturnedListIsTheCallersOwn) {
    Login("u1");
    auto& m = CountsModule::Instance();
    m.Set(1, 1);
    auto keys = m.GetKeys();
    keys.push_back(99);
    EXPECT_FALSE(m.HaveKey(99));
}

}  // namespace
