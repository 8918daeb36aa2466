// Data-table blobs written by a real .NET binary formatter (tests/golden/tables/
// tables_MakeGolden.cs) against our side: the CSV source of the same rows, compiled as tablec
// compiles it, writes exactly those bytes; the decompiler turns each blob back into that source;
// and the blob loads through the table reader into rows that hold the cells the C# program set
// and write the same bytes again.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tables/BuildingData.h"
#include "tables/ItemsData.h"
#include "tables/TableCompiler.h"
#include "tables/TableNrbf.h"
#include "tables/TableSource.h"
#include "tables/TimerCheckData.h"
#include "tables/TradeRoutesData.h"
#include "tests/tables/TableTestSupport.h"

SNOUT_EXTERN_TABLE_SOURCE(ItemsData)
SNOUT_EXTERN_TABLE_SOURCE(BuildingData)
SNOUT_EXTERN_TABLE_SOURCE(TradeRoutesData)
SNOUT_EXTERN_TABLE_SOURCE(TimerCheckData)

namespace {

// The rows of tables_MakeGolden.cs as table sources, in the one form the decompiler writes.
constexpr std::string_view kItemsCsv =
    R"(ItemID,Type,Name,IsSpecial,Level,TimeNeed,PerHarvestCount,Round,Price,CorItemID,Picture,AnimatorArrary,Introduction,NameForData
205,seed,小麦种子,False,2,90,3,2,15,305,icons/items/205,crops/wheat_1||crops/wheat_3,种下后{0}分钟成熟。,小麦种子
4,resources,钻石,True,1,0,0,0,10,0,icons/items/4,|,珍贵的宝石，可以加速一切。,钻石
101,other,旧地图,,-3,,,,2147483647,,,,"A ""torn"" map, of somewhere",
)";

// The second building tells a list with one zero from an empty list: its ResourceCount is 0, its
// ResourceAdd cell is empty.
constexpr std::string_view kBuildingsCsv =
    R"(BuildingID,BuildingType,BuildType,BuildingName,MaxLevel,BuildingLevel,ResourceCount,ResourceAdd,BuildTimeNeed,BasePrefab,BuildingPrefab,Message,Instructions,LevelText,Picture
22002,house,Home,民房,5,1,200|100|50,150|80|60,60,buildings/house/base,buildings/house/level1|buildings/house/level2,民房：小镇不可缺少的建筑。,民房的使用说明,民房等级,icons/buildings/22002
22010,fightHouse,None,战斗屋,3,4,0,,,buildings/fight/base,,,,,icons/buildings/22010
)";

// Rates are kept as .NET prints a float, with at most 7 digits, so 1.234568E+07 reads back as
// 12345680. Another spelling of the same number would break the text and byte comparisons.
constexpr std::string_view kRoutesCsv =
    R"(TradeRouteID,TradeName,TradeType,LevelMax,Icon,Map,Resources1,Resources2,Resources1Count,Rate,Count,TimeNeed,TimeAdd,UpgradeCost,CostAdd,Message
16001,松林商路,0,0,icons/trade/16001,trade/maps/16001,2,1,20|30|40|50|60,3|3.2|0.1|1.35|-0.5,60,600,120,500,500,运出{0}个{1}，换回{2}个{3}。
16007,远洋商路,1,3,icons/trade/16007,,31,4,7,1.234568E+07|2.5E-05|1,,900,,,,
)";

constexpr std::string_view kTimerChecksCsv = R"(TimerCheckType,MinID,MaxID,Name
FARM,1,12,农田
MINING,51,56,矿场
EXPEDITION,231,,探索
)";

// A file that cannot be opened gives an empty vector and no error, so a caller must check for
// that. Binary mode and the buffer iterators keep every byte, white space included.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stops at the end of the shorter input, so when one is the start of the other the offset is the
// shorter length: got 1 2, want 1 2 3 gives offset 2, and the two sizes tell the rest.
std::string FirstDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    return "first difference at offset " + std::to_string(i) + " (" + std::to_string(got.size()) +
           " bytes, " + std::to_string(want.size()) + " expected)";
}

class TableGoldenTest : public snout::test::TableTest {
  protected:
    // The base sets up first; then comes the empty override blob, without which the first GetData
    // would throw.
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
    }

    static std::filesystem::path GoldenFile(std::string_view name) {
        return std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/tables" / (std::string(name) + ".bin");
    }

    // The three checks of the file comment, for one table.
    template <typename Rec>
    void ExpectSameAsDotNet(std::string_view csv) {
        const std::string name(Rec::kClassName);
        const auto golden = ReadBytes(GoldenFile(name));
        // Also stops on an empty file. A fatal failure leaves only this function, which is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE before they look at single rows.
        ASSERT_FALSE(golden.empty()) << GoldenFile(name) << " is missing";

        auto sources = DataDir() / "sources";
        std::filesystem::create_directories(sources);
        std::ofstream(sources / (name + ".csv"), std::ios::binary) << csv;
        tables::TableSet set;
        std::vector<std::string> problems;
        // The folder holds the source of one table only. With false as the last argument that is
        // accepted, whereas Compile reports the tables it finds no source for.
        ASSERT_TRUE(tables::TableCompiler::ReadFolder(sources, set, problems, false))
            << ::testing::PrintToString(problems);
        auto compiled = DataDir() / "compiled" / name;
        tables::TableSource<Rec>::Write(set, compiled);
        auto bytes = ReadBytes(compiled);
        EXPECT_TRUE(bytes == golden) << "compiled from the source: " << FirstDifference(bytes, golden);

        EXPECT_EQ(tables::TableCompiler::Decompile(name, GoldenFile(name)), csv);

        // Must come before GetKeys, which loads the table and keeps it.
        WriteBytes(name, golden);
        std::vector<Rec> loaded;
        // Keys come in blob order, and the rows must be encoded again in that order to give the
        // same bytes. The lookups pass through the override layer, which has no entries here, so
        // the rows are as stored.
        for (const auto& key : Rec::GetKeys()) {
            auto row = Rec::GetData(key);
            ASSERT_TRUE(row) << tables::KeyText(key);
            loaded.push_back(*row);
        }
        EXPECT_EQ(loaded.size(), set.Rows<Rec>().size());
        bytes = tables::EncodeTable<Rec>(loaded);
        EXPECT_TRUE(bytes == golden) << "written from the loaded rows: " << FirstDifference(bytes, golden);
    }
};

TEST_F(TableGoldenTest, ItemsFlagsNumbersTextsAndTextLists) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsDotNet<ItemsData>(kItemsCsv));
    // The order is that of the source rows, not sorted by id.
    EXPECT_EQ(ItemsData::GetKeys(), (std::vector<int>{205, 4, 101}));
    auto seed = ItemsData::GetData(205);
    ASSERT_TRUE(seed);
    EXPECT_FALSE(seed->IsSpecial.Value());
    EXPECT_EQ(seed->TimeNeed, 90);
    EXPECT_EQ(seed->AnimatorArrary, (StringArray{"crops/wheat_1", "", "crops/wheat_3"}));
    EXPECT_EQ(seed->Introduction, "种下后{0}分钟成熟。");
    auto diamond = ItemsData::GetData(4);
    ASSERT_TRUE(diamond);
    EXPECT_TRUE(diamond->IsSpecial.Value());
    // The cell holds a single bar, which separates two empty texts; an empty cell would give a
    // list without elements.
    EXPECT_EQ(diamond->AnimatorArrary, (StringArray{"", ""})) << "elements that refer to one empty text";

    auto sparse = ItemsData::GetData(101);
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->Level, -3);
    EXPECT_EQ(sparse->Price, INT_MAX);
    // An empty cell and a written False both read as false, but only the second has stored text.
    // That difference must survive loading, or the blob would not be written back to the same
    // bytes. The empty TimeNeed below behaves alike and reads as 0.
    EXPECT_FALSE(sparse->IsSpecial.Internal().has_value()) << "a null cell holds no stored text";
    EXPECT_FALSE(sparse->IsSpecial.Value());
    EXPECT_FALSE(sparse->TimeNeed.Internal().has_value());
    EXPECT_EQ(sparse->TimeNeed, 0);
    EXPECT_TRUE(sparse->Picture.empty());
    EXPECT_TRUE(sparse->AnimatorArrary.empty());
    EXPECT_EQ(sparse->Introduction, "A \"torn\" map, of somewhere");
}

TEST_F(TableGoldenTest, BuildingsEnumerationCellsAndNumberLists) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsDotNet<BuildingData>(kBuildingsCsv));
    auto house = BuildingData::GetData(22002);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->BuildingType, BuildingData::BuildingEnum::house);
    EXPECT_EQ(house->BuildType, BuildingData::BuildEnum::Home);
    EXPECT_EQ(house->ResourceCount, (XintArray{Xint(200), Xint(100), Xint(50)}));
    auto fight = BuildingData::GetData(22010);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->BuildingType, BuildingData::BuildingEnum::fightHouse);
    // None is a member of this enumeration, spelled out in the source, and not a sign for an empty
    // cell.
    EXPECT_EQ(fight->BuildType, BuildingData::BuildEnum::None);
    EXPECT_EQ(fight->ResourceCount, XintArray{Xint(0)});
    EXPECT_TRUE(fight->ResourceAdd.empty());
    EXPECT_TRUE(fight->BuildingPrefab.empty());
}

TEST_F(TableGoldenTest, TradeRoutesFloatListsInEveryPrintedForm) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsDotNet<TradeRoutesData>(kRoutesCsv));
    auto pines = TradeRoutesData::GetData(16001);
    ASSERT_TRUE(pines);
    // The floats are compared exactly: each stored text must parse to the same float as the
    // literal, with no tolerance.
    EXPECT_EQ(pines->Rate,
              (XfloatArray{Xfloat(3.0f), Xfloat(3.2f), Xfloat(0.1f), Xfloat(1.35f), Xfloat(-0.5f)}));
    auto ocean = TradeRoutesData::GetData(16007);
    ASSERT_TRUE(ocean);
    ASSERT_EQ(ocean->Rate.size(), 3u);
    EXPECT_EQ(ocean->Rate[0], 12345680.0f);
    EXPECT_EQ(ocean->Rate[1], 2.5e-05f);
    EXPECT_EQ(ocean->Rate[2], 1.0f) << ".NET stored 1.0000001 rounded to 7 digits";
    EXPECT_FALSE(ocean->Count.Internal().has_value());
    EXPECT_TRUE(ocean->Message.empty());
}

TEST_F(TableGoldenTest, TimerChecksKeyedByANestedEnumeration) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsDotNet<TimerCheckData>(kTimerChecksCsv));
    using E = TimerCheckData::TimerCheckEnum;
    EXPECT_EQ(TimerCheckData::GetKeys(), (std::vector<E>{E::FARM, E::MINING, E::EXPEDITION}));
    auto expedition = TimerCheckData::GetData(E::EXPEDITION);
    ASSERT_TRUE(expedition);
    EXPECT_EQ(expedition->MinID, 231);
    // The source row ends in an empty MaxID before the name, so the cell loads as null and not as
    // a stored 0.
    EXPECT_FALSE(expedition->MaxID.Internal().has_value());
    EXPECT_EQ(expedition->Name, "探索");
    // SMITHY is a member of the enumeration but has no row in the blob, so the lookup gives null.
    EXPECT_EQ(TimerCheckData::GetData(E::SMITHY), nullptr);
}

}  // namespace
