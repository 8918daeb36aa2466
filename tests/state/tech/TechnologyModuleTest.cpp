// The two research trees: seeding, the listing of one building level, completing a research
// (its contribution, the unlock of the high-level twin) and what is saved.
#include <gtest/gtest.h>

#include <vector>

#include "state/AllTechnologyModule.h"
#include "state/TechnologyModule.h"
#include "state/WarTechnologyModule.h"
#include "tests/state/tech/TechTest.h"

namespace {

using KoroGame::AllTechnologyModule;
using KoroGame::TechnologyModule;
using KoroGame::WarTechnologyModule;
using snout::test::Tech;
using snout::test::WarTech;
using Ids = std::vector<int>;

// Both trees raise effects in the one AllTechnologyModule, so a test can complete a research in
// either and read the sum there. The accessors ask for the instance at each call, which keeps them
// valid after Restart; a reference held across it would not be.
class TechnologyModuleTest : public snout::test::TechTest {
  protected:
    static TechnologyModule& Life() { return TechnologyModule::Instance(); }
    static WarTechnologyModule& War() { return WarTechnologyModule::Instance(); }
    static AllTechnologyModule& Effects() { return AllTechnologyModule::Instance(); }
    // Reads the states in the order of ids, not of the dictionary, so that one comparison covers a
    // whole tree. 0 is locked or not held, 1 researchable, 2 done.
    static Ids States(const TechnologyModule& m, const Ids& ids) {
        Ids out;
        for (int id : ids)
            out.push_back(m.GetTechnologyState(id));
        return out;
    }
};

TEST_F(TechnologyModuleTest, SeedingAddsMissingRowsInTableOrderAndKeepsHeldStates) {
    // The rows are not in id order, so the keys below show that seeding follows the table and does
    // not sort.
    WriteBlob<TechnologyData>(
        {Tech(8003, false, 1, 1, 10), Tech(8001, true, 1, 2, 20), Tech(8002, false, 2, 1, 10)});
    EXPECT_EQ(Life().GetTechnologyState(8003), 0) << "not held yet";
    EXPECT_FALSE(Life().HaveKey(8003));

    Life().AddTechnologyLevel();
    EXPECT_EQ(Life().GetKeys(), (Ids{8003, 8001, 8002}));
    EXPECT_EQ(States(Life(), {8003, 8001, 8002}), (Ids{1, 0, 1})) << "high level starts locked";

    // State 2 is one that seeding never gives to a new row, so finding it after the second seeding
    // shows that held ids are skipped.
    Life().CompleteTechology(8002);
    // The earlier calls have saved already; without this the check at the end would pass on their
    // key.
    Store().DeleteKey("TECHNOLOGYDICu1");
    Life().AddTechnologyLevel();
    EXPECT_EQ(States(Life(), {8003, 8001, 8002}), (Ids{1, 0, 2})) << "a second seeding adds nothing";
    EXPECT_TRUE(Store().HasKey("TECHNOLOGYDICu1")) << "and still saves";
}

TEST_F(TechnologyModuleTest, ALevelListsResearchableThenLockedThenDone) {
    WriteBlob<TechnologyData>({Tech(8011, false, 1, 2, 10), Tech(8012, true, 2, 2, 10),
                               Tech(8013, false, 3, 2, 10), Tech(8014, false, 4, 2, 10),
                               Tech(8015, false, 5, 1, 10)});
    Life().AddTechnologyLevel();
    // 8011 raises effect 1, while the only high-level row, 8012, belongs to effect 2. Nothing is
    // unlocked, and 8012 stays in state 0 for the listing.
    Life().CompleteTechology(8011);
    // Dictionary order a, b, c, d in states 2, 0, 1, 1; 8015 is listed under level 1.
    EXPECT_EQ(Life().GetTechnolgy(2), (Ids{8013, 8014, 8012, 8011}));
    EXPECT_EQ(Life().GetTechnolgy(1), (Ids{8015}));
    EXPECT_TRUE(Life().GetTechnolgy(3).empty());
    // This listing goes across building levels, in dictionary order, so 8015 of level 1 is
    // included.
    EXPECT_EQ(Life().GetAllKeyByState(1), (Ids{8013, 8014, 8015}));
    EXPECT_EQ(Life().GetCompletedTechCount(), 1);
}

TEST_F(TechnologyModuleTest, CompletingUnlocksOnlyTheLastHighLevelTwinOfItsEffect) {
    // Effect 1 has a plain row and two high-level twins, 8002 and 8003; effect 2 has one of each,
    // 8004 and 8005.
    WriteBlob<TechnologyData>({Tech(8001, false, 1, 1, 10), Tech(8002, true, 1, 3, 20),
                               Tech(8003, true, 1, 4, 20), Tech(8004, false, 2, 1, 10),
                               Tech(8005, true, 2, 3, 20)});
    Life().AddTechnologyLevel();

    Life().CompleteTechology(8001);
    EXPECT_EQ(States(Life(), {8001, 8002, 8003, 8004, 8005}), (Ids{2, 0, 1, 1, 0}))
        << "the later twin in dictionary order is unlocked, the earlier stays locked";

    // A high-level research completes (the module does not ask whether it was open) and
    // unlocks nothing.
    Life().CompleteTechology(8005);
    EXPECT_EQ(States(Life(), {8001, 8002, 8003, 8004, 8005}), (Ids{2, 0, 1, 1, 2}));

    // Its plain twin completing afterwards makes the done twin researchable again.
    Life().CompleteTechology(8004);
    EXPECT_EQ(States(Life(), {8001, 8002, 8003, 8004, 8005}), (Ids{2, 0, 1, 2, 1}));
    // 8005 added 0.2 and 8004 added 0.1. Setting the twin back to researchable takes nothing away
    // from the sum.
    EXPECT_FLOAT_EQ(Effects().TechValue(2), 0.3f) << "both raised effect 2";
    // The effect's level counts completions, so it is 2 although 8005 is open again; completing
    // 8005 once more would add to both.
    EXPECT_EQ(Effects().GetTechnologyLevel(2), 2);
}

// One completed research and what TechValue of its effect should read afterwards.
struct ContributionCase {
    bool war;
    int value;
    float added;
};

TEST_F(TechnologyModuleTest, ContributionsOfLifeAndWarTechnologies) {
    // Life values are always divided by 100: 3 adds 0.03. War values change at 5: 4 adds 4.0 but 5
    // adds 0.05, and the negative -2 falls on the whole side. The cases 4 and 5 hold that border
    // in place.
    const ContributionCase cases[] = {
        {false, 3, 0.03f}, {false, 20, 0.2f}, {true, 3, 3.0f},   {true, 4, 4.0f},
        {true, 5, 0.05f},  {true, 20, 0.2f},  {true, -2, -2.0f}, {true, 50, 0.5f},
    };
    std::vector<TechnologyData> life;
    std::vector<WarTechnologyData> war;
    // One effect per case, so that each sum holds one contribution.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        // The index runs through both trees, so ids and effects such as 9003 and 202 for the third
        // case never meet. Effects from 200 up feed no field.
        if (cases[i].war)
            war.push_back(WarTech(9001 + i, false, 200 + i, 1, cases[i].value));
        else
            life.push_back(Tech(8001 + i, false, 200 + i, 1, cases[i].value));
    }
    WriteBlob<TechnologyData>(life);
    WriteBlob<WarTechnologyData>(war);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        // No tree was seeded here, so completing has to work for an id that is in the table but
        // not yet held.
        if (cases[i].war)
            War().CompleteWarTechology(9001 + i);
        else
            Life().CompleteTechology(8001 + i);
        EXPECT_FLOAT_EQ(Effects().TechValue(200 + i), cases[i].added)
            << (cases[i].war ? "war" : "life") << " Value " << cases[i].value;
        EXPECT_EQ(Effects().GetTechnologyLevel(200 + i), 1);
    }
}

TEST_F(TechnologyModuleTest, WholeWarUnitsRaiseTheTwoCounts) {
    // A Value of 1 is below 5 and adds a whole unit, so the two researches on effect 105 make 2.
    // The 50 on effect 106 is divided and adds 0.5.
    WriteBlob<WarTechnologyData>(
        {WarTech(9009, false, 105, 2, 1), WarTech(9010, false, 105, 4, 1), WarTech(9011, false, 106, 2, 50)});
    War().CompleteWarTechology(9009);
    War().CompleteWarTechology(9010);
    War().CompleteWarTechology(9011);
    EXPECT_EQ(Effects().attackCount, 2);
    EXPECT_EQ(Effects().GetTechnologyLevel(105), 2);
    EXPECT_FLOAT_EQ(Effects().TechValue(106), 0.5f);
    EXPECT_EQ(Effects().adventureRoleCount, 0) << "0.5 truncates to no extra pig";
    // State 2 without seeding: completing stores the entry itself.
    EXPECT_EQ(War().GetWarTechnologyState(9011), 2);
    EXPECT_EQ(War().GetCompletedTechCount(), 3);
}

TEST_F(TechnologyModuleTest, AnIdWithoutATableRowIsRefusedBeforeAnythingChanges) {
    WriteBlob<TechnologyData>({Tech(8001, false, 1, 1, 10)});
    WriteBlob<WarTechnologyData>({WarTech(9001, false, 101, 1, 10)});
    // Both trees are seeded and one research is done, so that all three saved texts exist before
    // they are compared.
    Life().AddTechnologyLevel();
    War().AddWarTechnologyLevel();
    Life().CompleteTechology(8001);
    // Kept as saved text, so a refused call that changed an entry and wrote it would show up in
    // the comparison.
    const std::string life = Saved("TECHNOLOGYDIC");
    const std::string war = Saved("WARTECHNOLOGYDIC");
    const std::string effects = Saved("ALLTECHNOLOGYDIC");

    Life().CompleteTechology(8999);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "CompleteTechology: 8999 has no TechnologyData row"));
    War().CompleteWarTechology(9999);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "CompleteWarTechology: 9999 has no WarTechnologyData row"));

    EXPECT_FALSE(Life().HaveKey(8999));
    EXPECT_FALSE(War().HaveKey(9999));
    EXPECT_EQ(Life().GetKeys(), (Ids{8001}));
    // Only effect 1, raised by 8001. War research 9001 is seeded but never completed, so effect
    // 101 is absent.
    EXPECT_EQ(Effects().GetKeys(), (Ids{1}));
    EXPECT_EQ(Saved("TECHNOLOGYDIC"), life);
    EXPECT_EQ(Saved("WARTECHNOLOGYDIC"), war);
    EXPECT_EQ(Saved("ALLTECHNOLOGYDIC"), effects);
}

TEST_F(TechnologyModuleTest, StatesAndEffectsReadBackAfterARestart) {
    WriteBlob<TechnologyData>(
        {Tech(8001, false, 1, 1, 10), Tech(8002, true, 1, 3, 20), Tech(8003, false, 11, 1, 5)});
    WriteBlob<WarTechnologyData>({WarTech(9001, false, 104, 1, 10), WarTech(9002, false, 106, 2, 2)});
    Life().AddTechnologyLevel();
    War().AddWarTechnologyLevel();
    // Completions alternate between the trees and skip about in id, so the effect order 11, 106,
    // 1, 104 can only come from the order of raising.
    Life().CompleteTechology(8003);
    War().CompleteWarTechology(9002);
    Life().CompleteTechology(8001);
    War().CompleteWarTechology(9001);
    // const auto makes copies, not references, so the three dictionaries can still be compared
    // once Restart has replaced the modules.
    const auto life = Life().dic;
    const auto war = War().dic;
    const auto effects = Effects().dic;

    Restart();
    EXPECT_TRUE(Life().dic == life);
    EXPECT_EQ(Life().GetKeys(), (Ids{8001, 8002, 8003}));
    EXPECT_TRUE(War().dic == war);
    EXPECT_TRUE(Effects().dic == effects);
    EXPECT_EQ(Effects().GetKeys(), (Ids{11, 106, 1, 104})) << "effects in the order they were first raised";
    // The multipliers come back with the load.
    EXPECT_FLOAT_EQ(Effects().count_Lumbering, 1.05f);
    // 8001 has Value 10, so the sum is 0.1 and the field 1 + 0.1.
    EXPECT_FLOAT_EQ(Effects().count_Farm, 1.1f);
    // attackSpeed is a time factor, so the 0.1 from 9001 lowers it to 0.9.
    EXPECT_FLOAT_EQ(Effects().attackSpeed, 0.9f);
    EXPECT_EQ(Effects().adventureRoleCount, 2);
}

TEST_F(TechnologyModuleTest, ClearAllEmptiesMemoryOnly) {
    WriteBlob<TechnologyData>({Tech(8001, false, 1, 1, 10)});
    Life().AddTechnologyLevel();
    Life().CompleteTechology(8001);
    Life().ClearAll();
    Effects().ClearAll();
    // An id that is no longer held reads 0, the same as a locked one.
    EXPECT_EQ(Life().GetTechnologyState(8001), 0);
    EXPECT_FLOAT_EQ(Effects().count_Farm, 1.1f) << "the fields wait for the next save or load";

    // Neither ClearAll has saved, so the restart finds the completed research and its effect as
    // they were.
    Restart();
    EXPECT_EQ(Life().GetTechnologyState(8001), 2);
    EXPECT_FLOAT_EQ(Effects().TechValue(1), 0.1f);
}

}  // namespace
