/*
 * Tests the table rules from both sides: the shipped tables must pass without a problem, while a
 * bad fixture folder and copies of the shipped tables with one fault each must yield exact
 * messages. There are two routes to those messages. ReadFolder followed by Validate gives findings
 * whose Text() begins with the rule in brackets; Check does the whole job on a folder and fills a
 * list of finished strings, which for the copies also carry file, line and column. Since whole
 * strings are compared, new wording, an edited fixture or a moved row in a shipped table must be
 * followed up here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tables/AllTables.h"
#include "tables/ContentRules.h"
#include "tables/TableCompiler.h"
#include "tables/TableValidator.h"

namespace {

using tables::TableFinding;

std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(SNOUT_SOURCE_DIR) / "tests" / "tables" / "fixtures" / name;
}

// Ends each entry with a newline, so a failed assertion prints one problem per line; an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

std::filesystem::path ShippedTables() {
    return std::filesystem::path(SNOUT_SOURCE_DIR) / "assets" / "tables";
}

TEST(TableValidatorTest, TheShippedContentKeepsEveryRule) {
    std::vector<std::string> problems;
    EXPECT_TRUE(tables::TableCompiler::Check(ShippedTables(), problems)) << Join(problems);
}

TEST(TableValidatorTest, TheBadFixtureBreaksEveryRule) {
    tables::TableSet set;
    std::vector<std::string> problems;
    // A failed read ends the test here, because the findings below mean something only for a set
    // that was read.
    ASSERT_TRUE(tables::TableCompiler::ReadFolder(Fixture("bad"), set, problems, false)) << Join(problems);
    auto findings = tables::TableValidator::Validate(set);
    // Grouping by rule lets the first loop ask whether each rule was hit at least once, whatever
    // the wording; the exact texts come after that.
    std::map<std::string, std::vector<std::string>> byRule;
    for (const auto& f : findings)
        byRule[f.rule].push_back(f.Text());
    for (const char* rule : {"order", "id-block", "list-end", "parallel-count", "reference", "weapon-pool",
                             "fight-pool", "pig-animation", "reward-kind", "required-row", "enum-text",
                             "item-levels", "id-layout", "language", "reachable"})
        EXPECT_TRUE(byRule.count(rule)) << "rule " << rule << " was not flagged";

    // Membership is what counts from here on: the order of the findings does not matter, and
    // findings beyond the listed ones do not fail the test.
    std::set<std::string> texts;
    for (const auto& f : findings)
        texts.insert(f.Text());
    // One row can break several rules. AdventureData 3 appears under id-block because 2 was
    // expected, under reference because of FightID 2, and under enum-text because of the step
    // "dance".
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
                                                  // The list of everything found is built only when
                                                  // the expectation fails, since gtest evaluates the
                                                  // streamed operands only then.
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
    // Emptied so that front() below can only come from the second call.
    problems.clear();
    EXPECT_FALSE(tables::TableCompiler::Check(Fixture("bad"), problems, true))
        << "the shipped content needs every table";
    // Only the first entry is looked at, so a missing source has to be reported ahead of the other
    // problems.
    EXPECT_NE(problems.front().find("the source of table"), std::string::npos) << problems.front();
}

// A copy of the shipped tables with one fault put in: `find` replaced by `replace` in `file`
// at every place (an empty `replace` removes the line that holds the first `find`).
struct BrokenCopy {
    // The file that is edited, which need not be the file the problem names: an emptied cell in
    // LanguageData.csv is reported at TradeRoutesData.csv:10:2, where the text key is used.
    const char* file;
    // A leading newline ties the match to the start of a row, so "\n21,fishFarming" cannot hit the
    // middle of a line.
    std::string find;
    std::string replace;
    std::string expected;  // the problem tablec --check prints, after the copy's folder
};

// Binary mode leaves line ends alone, so the copy differs from the shipped file by the edit only.
// A file that cannot be opened gives an empty string, which the search for the fault's place then
// reports.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TableValidatorTest, CheckNamesFileLineColumnAndRuleOfEachBrokenCopy) {
    // Each edit has to trip its own rule and not an earlier one. The first KingData case shortens
    // both parallel lists from 6 entries to 5, so they still match in length and only the goodwill
    // steps are short. The Rate cell is quoted, so its comma stays inside one CSV field and does
    // not add a column. Pond 201 would give the index 201 - 21 = 180, far past the 8 ponds.
    // Replacing 5008 by 1 in LevelEventData takes away the grant of that animal, which is then
    // reported in AnimalData.csv.
    const std::vector<BrokenCopy> cases = {
        {"SlotData.csv", "\n21,fishFarming", "\n201,fishFarming",
         "SlotData.csv:41:1: [id-layout] SlotData 201: a slot of kind fishFarming has the id 201 outside 21 "
         "to 28 (the fish map finds a pond's target at lands[id - 21])"},
        {"SlotData.csv", "\n36,fishing", "\n37,fishing",
         "SlotData.csv:56:1: [id-layout] SlotData 37: fishing spot 37 needs 10 fish ponds before it can be "
         "built, and there are 8"},
        {"TimerCheckData.csv", "FISH,21,28", "FISH,201,208",
         "TimerCheckData.csv:4:3: [id-layout] TimerCheckData FISH: the reminder range names 201, which is "
         "no slot"},
        {"AdventureData.csv", "\n9,2,", "\n9,1,",
         "AdventureData.csv:10:2: [id-layout] AdventureData 9: level 9 lies in area 2 on the level map (8 "
         "levels in areas 1 to 4, 12 in areas 5 and 6, then area 7), not 1"},
        {"KingData.csv", "36|70|105|115|406|500,70|35|56|56|3|1", "36|70|105|115|406,70|35|56|56|3",
         "KingData.csv:7:4: [id-layout] KingData 14006: 5 goodwill steps where 6 are needed (goodwill 6 "
         "brings the king's visitors)"},
        {"KingData.csv", "\n14006,", "",
         "KingData.csv:1:1: [required-row] KingData: no row 14006 (the king who joins when area 7 opens)"},
        {"ResourcesAdventureData.csv", ",宝藏岛,5,", ",宝藏岛,4,",
         "ResourcesAdventureData.csv:1:1: [id-layout] ResourcesAdventureData: island 5 has no level "
         "(islands 1 to 5 open together)"},
        {"LanguageData.csv", "黄金航线,黄金航线,Golden Sea Route,", "黄金航线,黄金航线,,",
         "TradeRoutesData.csv:10:2: [language] TradeRoutesData 16009: the text key \"黄金航线\" has no en "
         "text; every text a player sees needs 7 languages"},
        {"LanguageData.csv", "\n资源不足,", "",
         "LanguageData.csv:1:1: [language] LanguageData: the text key \"资源不足\" has no LanguageData row "
         "(the code shows it); every text a player sees needs 7 languages"},
        {"TradeRoutesData.csv", "10|10|10|10|10,1|1|1|1|1,", "10|10|10|10|10,\"1,5|1|1|1|1\",",
         "TradeRoutesData.csv:10:10: column 'Rate': list element 0: '1,5' has a comma; a decimal number is "
         "written with '.' (1.5)"},
        {"LevelEventData.csv", "5008|1,1|500", "1|1,1|500",
         "AnimalData.csv:9:1: [reachable] AnimalData 5008: no reward, king gift, event or offer grants this "
         "animal"},
        {"TaskData.csv", "4003|0,1|0", "4001|0,1|0",
         "TaskData.csv:4:7: [reachable] TaskData 10003: grants 4001, a starting pig the player already owns"},
    };
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("snout_broken_" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so faults do not add up; the plain copy below would
        // also throw on files left from the case before.
        std::filesystem::remove_all(root);
        std::filesystem::copy(ShippedTables(), root);
        std::string text = ReadAll(root / c.file);
        auto at = text.find(c.find);
        // If a shipped table changes and the text to break is gone, the test stops here and names
        // the case instead of checking an unbroken copy.
        ASSERT_NE(at, std::string::npos) << c.file << ": " << c.find;
        if (c.replace.empty()) {
            // The match begins with the newline before the row, so the search for the row's end
            // starts one character later; from `at` itself it would find that same newline and
            // erase nothing. For "\n14006," the leading newline and the row go, and the newline
            // after the row stays.
            auto end = text.find('\n', at + 1);
            text.erase(at, end - at);
        } else {
            // The search resumes behind the text just put in, so a replacement is not itself
            // searched again.
            for (; at != std::string::npos; at = text.find(c.find, at + c.replace.size()))
                text.replace(at, c.find.size(), c.replace);
        }
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Check reads it.
        std::ofstream(root / c.file, std::ios::binary) << text;
        std::vector<std::string> problems;
        EXPECT_FALSE(tables::TableCompiler::Check(root, problems));
        // Appending an empty path adds the trailing separator, so the expected text begins with
        // the folder, a slash and then, for example, "SlotData.csv:41:1:".
        std::string expected = (root / "").string() + c.expected;
        // One fault may cause further problems, so the expected one only has to be among them.
        EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
            << "missing: " << expected << "\namong:\n"
            << [&] {
                   // Problems of the language rule are left out unless the case expects one, and
                   // the text is cut at 4000 characters to keep the failure readable.
                   std::string some;
                   for (const auto& p : problems)
                       if (p.find("[language]") == std::string::npos ||
                           c.expected.find("[language]") != std::string::npos)
                           some += p + "\n";
                   return some.substr(0, 4000);
               }();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
