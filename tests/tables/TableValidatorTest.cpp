#include <gtest/gtest.h>

#include <map>
#include <set>

#include <filesystem>
#include "tables/AllTables.h"
#include "tables/TableCompiler.h"
#include "tables/TableValidator.h"

namespace {

using tables::TableFinding;

std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(SNOUT_SOURCE_DIR) / "tests" / "tables" / "fixtures" / name;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(TableValidatorTest, TheShippedContentKeepsEveryRule) {
    std::vector<std::string> problems;
    EXPECT_TRUE(
        tables::TableCompiler::Check(std::filesystem::path(SNOUT_SOURCE_DIR) / "assets" / "tables", problems))
        << Join(problems);
}

TEST(TableValidatorTest, TheBadFixtureBreaksEveryRule) {
    tables::TableSet set;
    std::vector<std::string> problems;
    ASSERT_TRUE(tables::TableCompiler::ReadFolder(Fixture("bad"), set, problems, false)) << Join(problems);
    auto findings = tables::TableValidator::Validate(set);
    std::map<std::string, std::vector<std::string>> byRule;
    for (const auto& f : findings)
        byRule[f.rule].push_back(f.Text());
    for (const char* rule :
         {"order", "id-block", "list-end", "parallel-count", "reference", "weapon-pool", "fight-pool",
          "pig-animation", "reward-kind", "required-row", "enum-text", "item-levels"})
        EXPECT_TRUE(byRule.count(rule)) << "rule " << rule << " was not flagged";

    std::set<std::string> texts;
    for (const auto& f : findings)
        texts.insert(f.Text());
    for (const char* expected : {
             "[order] RoleData 4002: Potential 1 comes after 2 of 4001; rows must ascend by Potential",
             "[order] RoleEntryData 2: Value 0 does not rise above 40 of 1 within EntryType 1",
             "[id-block] ItemsData 1500: the id lies outside the block 0 to 999",
             "[id-block] WeaponData 1005: WeaponType 2 disagrees with the id range (weapons up to 1099)",
             "[id-block] AdventureData 3: ids must run 1, 2, 3 ... without gaps; 2 expected",
             "[list-end] RoleData 4001: GiftRequire holds 402 after its first 0 (entry 2), which is never "
             "read",
             "[parallel-count] RoleData 4002: GiftCount has 0 entries for the 1 of GiftRequire",
             "[parallel-count] LogicData 95: ConditionValueArray has 1 entries, 2 needed (one per "
             "ConditionNameArray entry)",
             "[reference] ItemsData 11: CorItemID names 999, which has no row in ItemsData",
             "[reference] AdventureData 3: FightID names 2, which has no row in FightData",
             "[weapon-pool] WeapondrawingData 2001: no WeaponData row of WeaponType 1 and Level 3 to forge",
             "[fight-pool] AdventureData 1: no boss has BaseLevel 9 for its boss step",
             "[pig-animation] PigAnimationData: no row for the animation \"WalkUp\"",
             "[reward-kind] TaskData 10001: RewardID names 8001, a technology that no module receives",
             "[required-row] LogicData: no guide step of id 94 or below",
             "[required-row] FrameData: no row UI_Bag (the code asks for every member)",
             "[required-row] PPData: no row Farm (the code asks for every member)",
             "[enum-text] AchievementData 18001: AchievementType \"FarmLandCount\" names no AchievementType "
             "member",
             "[enum-text] TaskData 10002: TaskScene \"Tutorial\" names no TaskScene member",
             "[enum-text] ItemsData 401: Type \"gift\" is no item kind word",
             "[enum-text] AdventureData 3: AdventureType step \"dance\" is no step kind",
             "[item-levels] ItemsData: no item of kind wood at level 1",
         })
        EXPECT_TRUE(texts.count(expected)) << "missing: " << expected << "\nfound:\n"
                                           << [&] {
                                                  std::string all;
                                                  for (const auto& t : texts)
                                                      all += t + "\n";
                                                  return all;
                                              }();
}

TEST(TableValidatorTest, CheckReportsSourceProblemsAndFindingsAlike) {
    std::vector<std::string> problems;
    EXPECT_FALSE(tables::TableCompiler::Check(Fixture("bad"), problems, false));
    EXPECT_FALSE(problems.empty());
    problems.clear();
    EXPECT_FALSE(tables::TableCompiler::Check(Fixture("bad"), problems, true))
        << "the shipped content needs every table";
    EXPECT_NE(problems.front().find("the source of table"), std::string::npos) << problems.front();
}

}  // namespace
