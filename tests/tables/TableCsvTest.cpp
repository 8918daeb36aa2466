/*
 * Checks the table source reader on small CSV texts, then the table compiler on folders of
 * sources. A read returns the rows it could build and puts what is wrong into a problem list
 * passed by the caller; the tests start each read with an empty one. Problems are compared as
 * whole texts, which fixes wording, line and column. The last two tests work in temporary folders
 * named after the process id, so that test processes running side by side do not share files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <filesystem>
#include "tables/AllTables.h"
#include "tables/TableCompiler.h"
#include "tables/TableCsv.h"
#include "tables/TableSource.h"

// The table source operations are compiled with the tables.
SNOUT_ALL_TABLES(SNOUT_EXTERN_TABLE_SOURCE)

namespace {

using tables::CsvProblem;
using tables::TableCsv;

std::vector<std::string> Texts(const std::vector<CsvProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems)
        out.push_back(p.Text());
    return out;
}

const char* kSoundHeader = "SoundID,SoundName,Path,IsLoop,Type\n";

// One record spans two lines: the line break in the quoted message must not end the row. Quotes
// also shield the comma in the name, and a doubled quote inside them stands for one quote
// character.
TEST(TableCsvTest, ReadsCellsOfEveryKind) {
    std::vector<CsvProblem> problems;
    auto rows = TableCsv::Read<BuildingData>(
        "BuildingID,BuildingType,BuildType,BuildingName,MaxLevel,BuildingLevel,ResourceCount,ResourceAdd,"
        "BuildTimeNeed,"
        "BasePrefab,BuildingPrefab,Message,Instructions,LevelText,Picture\n"
        "22002,house,Home,\"民房, 小的\",5,1,100|50|0,,60,b/base,b/1||b/3,\"说 "
        "\"\"你好\"\"\n第二行\",,民房等级,\n",
        "BuildingData.csv", problems);
    ASSERT_TRUE(problems.empty()) << Texts(problems).front();
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.BuildingID, 22002);
    EXPECT_EQ(row.BuildingType, BuildingData::BuildingEnum::house);
    EXPECT_EQ(row.BuildType, BuildingData::BuildEnum::Home);
    EXPECT_EQ(row.BuildingName, "民房, 小的");
    EXPECT_EQ(row.MaxLevel, 5);
    ASSERT_EQ(row.ResourceCount.size(), 3u);
    EXPECT_EQ(row.ResourceCount[1], 50);
    EXPECT_TRUE(row.ResourceAdd.empty());
    // Splitting b/1||b/3 keeps the empty middle element in a list of texts; a list of numbers
    // refuses one, as BadListsEnumsAndFloats shows.
    EXPECT_EQ(row.BuildingPrefab, (StringArray{"b/1", "", "b/3"}));
    EXPECT_EQ(row.Message, "说 \"你好\"\n第二行");
    EXPECT_TRUE(row.Instructions.empty());
    EXPECT_FALSE(row.Picture.size());
}

TEST(TableCsvTest, ABadCellIsReportedWithFileLineColumnAndReason) {
    struct Case {
        std::string body;
        std::string problem;
    };
    const Case cases[] = {
        {"x,a,b,True,1\n", "SoundData.csv:2:1: column 'SoundID': 'x' is not a 32-bit whole number"},
        {"1,a,b,yes,1\n", "SoundData.csv:2:4: column 'IsLoop': 'yes' is neither True nor False"},
        {"1,a,b,True,1.5\n", "SoundData.csv:2:5: column 'Type': '1.5' is not a 32-bit whole number"},
        {"1,a,b,True,99999999999\n",
         "SoundData.csv:2:5: column 'Type': '99999999999' is not a 32-bit whole number"},
        {",a,b,True,1\n", "SoundData.csv:2:1: column 'SoundID': a key must not be empty"},
        {"1,a,b,True\n", "SoundData.csv:2:1: the row has 4 cells, the header 5"},
        {"1,a,b,True,1\n\n1,c,d,False,3\n",
         "SoundData.csv:4:1: column 'SoundID': the key 1 appears twice (first on line 2)"},
        {"1,\"a,b,True,1\n", "SoundData.csv:2:2: the quoted cell is not closed"},
        {"1,a\"b,c,True,1\n", "SoundData.csv:2:2: a quote inside a cell that does not start with one"},
    };
    for (const auto& c : cases) {
        std::vector<CsvProblem> problems;
        TableCsv::Read<SoundData>(kSoundHeader + c.body, "SoundData.csv", problems);
        ASSERT_FALSE(problems.empty()) << c.body;
        EXPECT_EQ(problems.front().Text(), c.problem);
    }
}

// One row can report several cells. List elements count from 0, so the empty one in 10||30 is
// element 1, and so is the x in 1.5|x.
TEST(TableCsvTest, BadListsEnumsAndFloats) {
    std::vector<CsvProblem> problems;
    TableCsv::Read<TradeRoutesData>(
        "TradeRouteID,TradeName,TradeType,LevelMax,Icon,Map,Resources1,Resources2,Resources1Count,Rate,Count,"
        "TimeNeed,TimeAdd,"
        "UpgradeCost,CostAdd,Message\n"
        "16001,a,0,0,i,m,2,1,10||30,1.5|x,1,1,1,1,1,t\n",
        "TradeRoutesData.csv", problems);
    auto texts = Texts(problems);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "TradeRoutesData.csv:2:9: column 'Resources1Count': list element 1 is empty");
    EXPECT_EQ(texts[1], "TradeRoutesData.csv:2:10: column 'Rate': list element 1: 'x' is not a number");

    problems.clear();
    TableCsv::Read<MarketData>("MarketID,MarketType\n1,Fruit\n", "MarketData.csv", problems);
    texts = Texts(problems);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "MarketData.csv:1:3: column 'UnlockLevel': the column is missing from the header"),
              texts.end());

    problems.clear();
    TableCsv::Read<FightData>("FightID,EnemyLevel,BaseEnemyCount,Extra\n", "FightData.csv", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(), "FightData.csv:1:4: column 'Extra': no such column in FightData");

    // Enumeration names are matched with their case, so ui_bag is not UI_Bag. The bad row is left
    // out without costing the good one before it.
    problems.clear();
    auto rows = TableCsv::Read<FrameData>(
        "FrameType,PrefabPathFile,LayerIndex,StartAnim,EndAnim\nUI_Bag,ui/UI_Bag,3,,\nui_bag,x,3,,\n",
        "FrameData.csv", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(),
              "FrameData.csv:3:1: column 'FrameType': 'ui_bag' is no member of FrameData+FrameEnum");
    EXPECT_EQ(rows.size(), 1u) << "the good row is kept";
}

// Cells go to fields by header name, not by position: under BaseEnemyCount,FightID,EnemyLevel the
// row 2,7,3 has key 7. CR LF line ends are read; writing uses a bare line feed.
TEST(TableCsvTest, ColumnsMayComeInAnyOrderAndWriteBackInTableOrder) {
    std::vector<CsvProblem> problems;
    auto rows = TableCsv::Read<FightData>("BaseEnemyCount,FightID,EnemyLevel\r\n2,7,3\r\n", "FightData.csv",
                                          problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].FightID, 7);
    EXPECT_EQ(rows[0].BaseEnemyCount, 2);
    EXPECT_EQ(TableCsv::Write<FightData>(rows), "FightID,EnemyLevel,BaseEnemyCount\n7,3,2\n");
}

// Every shipped source compiles, and each blob reads back to the same rows: the CSV written from
// the blob equals the CSV written from the source.
TEST(TableCsvTest, CompilingTheContentRoundTrips) {
    auto source = std::filesystem::path(SNOUT_SOURCE_DIR) / "assets" / "tables";
    auto out = std::filesystem::temp_directory_path() / ("snout-tablec-" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    std::vector<std::string> problems;
    ASSERT_TRUE(tables::TableCompiler::Compile(source, out, problems))
        << (problems.empty() ? "" : problems.front());

// The source is first rewritten in the writer's own form, because column order or line ends may
// differ while the rows are the same. The file is found by SourceName, the blob by the record's
// name. The braces give each table its own scope for the repeated local names.
#define SNOUT_ROUND_TRIP(Name)                                                                           \
    {                                                                                                    \
        std::ifstream in(source / (std::string(tables::SourceName<Name>()) + ".csv"), std::ios::binary); \
        std::stringstream text;                                                                          \
        text << in.rdbuf();                                                                              \
        std::vector<CsvProblem> found;                                                                   \
        std::string rewritten = tables::TableSource<Name>::Rewrite(text.str(), #Name, found);            \
        EXPECT_TRUE(found.empty()) << #Name;                                                             \
        EXPECT_EQ(tables::TableCompiler::Decompile(#Name, out / #Name), rewritten) << #Name;             \
    }
    SNOUT_ALL_TABLES(SNOUT_ROUND_TRIP)
#undef SNOUT_ROUND_TRIP
    std::filesystem::remove_all(out);
}

// Both kinds of problem must come out of one run: the compiler reports the bad cell and also the
// tables with no source. The output folder must not even be created.
TEST(TableCsvTest, CompilingFailsOnAMissingSourceAndWritesNothing) {
    auto dir = std::filesystem::temp_directory_path() / ("snout-tablec-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "src");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // compiler opens it.
    std::ofstream(dir / "src" / "FightData.csv") << "FightID,EnemyLevel,BaseEnemyCount\n1,x,1\n";
    std::vector<std::string> problems;
    EXPECT_FALSE(tables::TableCompiler::Compile(dir / "src", dir / "out", problems));
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        (dir / "src" / "FightData.csv").string() +
                            ":2:2: column 'EnemyLevel': 'x' is not a 32-bit whole number"),
              problems.end());
    EXPECT_NE(
        std::find(problems.begin(), problems.end(),
                  (dir / "src" / "ItemsData.csv").string() + ": the source of table ItemsData is missing"),
        problems.end());
    std::filesystem::remove_all(dir);
}

}  // namespace
