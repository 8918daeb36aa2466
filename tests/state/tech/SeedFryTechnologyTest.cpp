// The unlock sets of the seed- and fry-technology houses.
#include <gtest/gtest.h>

#include <vector>

#include "state/FryTechnologyModule.h"
#include "state/SeedTechnologyModule.h"
#include "tests/state/tech/TechTest.h"

namespace {

using KoroGame::FryTechnologyModule;
using KoroGame::SeedTechnologyModule;
using Ids = std::vector<int>;

// Sets only the columns these tests use; Level is the one that decides the place of a seed in the
// listing.
ItemsData Item(int id, std::string type, int level) {
    ItemsData row;
    row.ItemID = id;
    row.Type = std::move(type);
    row.Level = level;
    return row;
}

class SeedFryTechnologyTest : public snout::test::TechTest {
  protected:
    static SeedTechnologyModule& Seeds() { return SeedTechnologyModule::Instance(); }
    static FryTechnologyModule& Fry() { return FryTechnologyModule::Instance(); }
};

TEST_F(SeedFryTechnologyTest, SeedsAreListedByLevelAndFryInTheOrderResearched) {
    // Levels 2, 6 and 4 put the seeds in the order 102, 103, 101, highest first, which differs
    // from both the id order and the order they are added in.
    WriteBlob<ItemsData>({Item(101, "seed", 2), Item(102, "seed", 6), Item(103, "seed", 4),
                          Item(151, "fry", 1), Item(152, "fry", 5)});
    for (int id : {101, 102, 103})
        Seeds().AddSeed(id);
    for (int id : {152, 151})
        Fry().AddFry(id);
    EXPECT_EQ(Seeds().FindAllSeed(), (Ids{102, 103, 101}));
    EXPECT_EQ(Fry().FindAllFry(), (Ids{152, 151}));
    EXPECT_EQ(Seeds().dic.At(103), 103) << "a kind maps to itself";

    // The tests call no save themselves, so the same lists after a restart show that each Add has
    // written its set.
    Restart();
    EXPECT_EQ(Seeds().FindAllSeed(), (Ids{102, 103, 101}));
    EXPECT_EQ(Fry().FindAllFry(), (Ids{152, 151}));
}

TEST_F(SeedFryTechnologyTest, AKindResearchedAgainChangesNothingButIsSaved) {
    Seeds().AddSeed(101);
    Fry().AddFry(151);
    // The first Add already saved both keys. Removing them means that only the second, repeated
    // Add can bring them back.
    Store().DeleteKey("SEEDTECHNOLOGYDICu1");
    Store().DeleteKey("FRYTECHNOLOGYDICu1");
    Seeds().AddSeed(101);
    Fry().AddFry(151);
    EXPECT_EQ(Seeds().GetKeys(), (Ids{101}));
    EXPECT_EQ(Fry().GetKeys(), (Ids{151}));
    EXPECT_TRUE(Store().HasKey("SEEDTECHNOLOGYDICu1"));
    EXPECT_TRUE(Store().HasKey("FRYTECHNOLOGYDICu1"));

    // Deleting forgets a kind; deleting an absent one saves all the same.
    Seeds().DeleteSeed(101);
    // Removed again between the two deletes, so that the key found below was written by the delete
    // of the absent 101.
    Store().DeleteKey("SEEDTECHNOLOGYDICu1");
    Seeds().DeleteSeed(101);
    EXPECT_FALSE(Seeds().HaveKey(101));
    EXPECT_TRUE(Store().HasKey("SEEDTECHNOLOGYDICu1"));
}

TEST_F(SeedFryTechnologyTest, ClearAllEmptiesMemoryOnly) {
    Seeds().AddSeed(101);
    Fry().AddFry(151);
    Seeds().ClearAll();
    Fry().ClearAll();
    EXPECT_FALSE(Seeds().HaveKey(101));
    EXPECT_FALSE(Fry().HaveKey(151));
    // No save stands between ClearAll and the restart, so the kinds come back from what the Adds
    // wrote.
    Restart();
    EXPECT_TRUE(Seeds().HaveKey(101));
    EXPECT_TRUE(Fry().HaveKey(151));
}

}  // namespace
