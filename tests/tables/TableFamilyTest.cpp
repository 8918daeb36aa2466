/*
 * Writes table blobs into the fixture's data folder and reads them back through the static
 * functions of the record types. A table loads on its first access and then stays loaded, so a
 * blob must be written before anything touches its table, and ResetAllTablesForTests is needed to
 * load another one within a test. Looking up a row also brings up the override layer, which reads
 * its own blob; tests that look up rows therefore write that blob first, except where its absence
 * is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>

#include "engine/Error.h"
#include "engine/nrbf/Nrbf.h"
#include "tables/FrameData.h"
#include "tables/ItemsData.h"
#include "tables/LanguageData.h"
#include "tables/ModifyExcelModule.h"
#include "tables/PPData.h"
#include "tables/RootModule.h"
#include "tables/SoundData.h"
#include "tables/TimerIdData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using snout::test::TableTest;

// Sets only some fields and leaves the others at their defaults. The two animator texts let an
// override change element 1 and leave element 0 to compare.
ItemsData Item(int id, const std::string& name, int level = 1) {
    ItemsData row;
    row.ItemID = id;
    row.Type = "seed";
    row.Name = name;
    row.Level = level;
    row.AnimatorArrary = {"a", "b"};
    return row;
}

// Makes one override entry: put the text `value` into `field` of the row `key` of `table`. The
// index picks the element when the field is a list. The entry changes nothing until its id is
// passed to SetModifyList.
ModifyExcelData Change(int id, const std::string& table, int key, const std::string& field, int index,
                       const std::string& value) {
    ModifyExcelData row;
    row.ID = id;
    row.Data = table;
    row.Key = key;
    row.Name = field;
    row.ArrayIndex = index;
    row.Value = value;
    return row;
}

bool OverrideLayerExists() {
    return KoroFramework::RootModule::Exists() &&
           engine::Engine::Current().Find("RootModule/ModifyExcelModule");
}

// The list is returned by value, so the 9 pushed onto the caller's copy does not reach the table.
// No override blob exists here, and neither call needs one.
TEST_F(TableTest, KeysComeInBlobOrderAsNewLists) {
    WriteBlob<ItemsData>({Item(5, "五"), Item(1, "一"), Item(3, "三")});
    auto keys = ItemsData::GetKeys();
    EXPECT_EQ(keys, (std::vector<int>{5, 1, 3}));
    keys.push_back(9);
    EXPECT_EQ(ItemsData::GetKeys(), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(ItemsData::GetNum(), 3);
    EXPECT_FALSE(OverrideLayerExists()) << "GetKeys and GetNum do not touch the override layer";
}

// Blob order is 5, 1, 3, 2, so the rows of level 3 come out as 5, 3 and not sorted. With no match
// FirstWhere gives an empty optional rather than a key.
TEST_F(TableTest, RowFiltersGiveTheMatchingKeysInBlobOrder) {
    WriteEmptyOverrides();
    WriteBlob<ItemsData>({Item(5, "五", 3), Item(1, "一", 1), Item(3, "三", 3), Item(2, "二", 2)});
    const auto levelThree = [](const ItemsData& r) { return r.Level.Value() == 3; };
    const auto none = [](const ItemsData& r) { return r.Level.Value() > 9; };
    EXPECT_EQ(ItemsData::Where(levelThree), (std::vector<int>{5, 3}));
    EXPECT_EQ(ItemsData::FirstWhere(levelThree), 5);
    EXPECT_TRUE(ItemsData::Where(none).empty());
    EXPECT_EQ(ItemsData::FirstWhere(none), std::nullopt);
}

TEST_F(TableTest, RowFiltersReadTheRowsThroughTheOverrideLayer) {
    WriteBlob<ModifyExcelData>({Change(1, "ItemsData", 1, "Level", 0, "3")});
    WriteBlob<ItemsData>({Item(5, "五", 3), Item(1, "一", 1)});
    // This lookup makes the override layer exist before Instance() is asked for it. The override
    // then lifts row 1 from level 1 to 3, so the filter matches both rows.
    ItemsData::GetData(5);
    KoroFramework::ModifyExcelModule::Instance().SetModifyList({1});
    EXPECT_EQ(ItemsData::Where([](const ItemsData& r) { return r.Level.Value() == 3; }),
              (std::vector<int>{5, 1}));
}

TEST_F(TableTest, LookupSharesTheRowAndLogsAMissingKey) {
    WriteEmptyOverrides();
    WriteBlob<ItemsData>({Item(5, "五", 3), Item(1, "一")});
    auto row = ItemsData::GetData(5);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Name, "五");
    EXPECT_EQ(row->Level, 3);
    EXPECT_EQ(row->AnimatorArrary, (StringArray{"a", "b"}));
    EXPECT_EQ(ItemsData::GetData(5).get(), row.get()) << "every lookup gives the same row";
    EXPECT_TRUE(OverrideLayerExists());

    // A missing key is no exception: the caller gets null and the key is logged. Zero and negative
    // keys take the same path.
    EXPECT_EQ(ItemsData::GetData(0), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 ItemsData中没有找到ID0"));
    EXPECT_EQ(ItemsData::GetData(-12), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 ItemsData中没有找到ID-12"));
}

// The log names an enumeration key by its member, and by its number when no member has that value,
// as with 200. A text key is logged as it stands.
TEST_F(TableTest, MissingKeysOfEnumerationAndTextTablesAreLoggedByName) {
    WriteEmptyOverrides();
    FrameData bag;
    bag.FrameType = FrameData::FrameEnum::UI_Bag;
    bag.PrefabPathFile = "ui/UI_Bag";
    WriteBlob<FrameData>({bag});
    // A table without rows is still a valid blob, so the lookups below miss their key instead of
    // failing to load.
    WriteBlob<LanguageData>({});
    WriteBlob<PPData>({});

    ASSERT_TRUE(FrameData::GetData(FrameData::FrameEnum::UI_Bag));
    EXPECT_EQ(FrameData::GetData(FrameData::FrameEnum::UI_Store), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 FrameData中没有找到IDUI_Store"));
    EXPECT_EQ(FrameData::GetData(static_cast<FrameData::FrameEnum>(200)), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 FrameData中没有找到ID200"));
    EXPECT_EQ(PPData::GetData(PPData::PPEnum::Cooking), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 PPData中没有找到IDCooking"));
    EXPECT_EQ(LanguageData::GetData("资源不足"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 LanguageData中没有找到ID资源不足"));
}

// Only the first access throws. After it the table counts as loaded with no rows, so the second
// lookup takes the missing key path, and a blob written later would not be picked up without a
// reset.
TEST_F(TableTest, AFailedLoadFailsOnceAndLeavesAnEmptyTable) {
    WriteEmptyOverrides();
    EXPECT_THROW(SoundData::GetData(1), engine::Error) << "no data/SoundData";
    EXPECT_EQ(SoundData::GetData(1), nullptr) << "the blob is not read again";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 SoundData中没有找到ID1"));
    EXPECT_TRUE(SoundData::GetKeys().empty());
    EXPECT_EQ(SoundData::GetNum(), 0);
}

TEST_F(TableTest, ABlobThatIsNoTableDictionaryFailsTheFirstAccess) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    engine::OrderedDict<int, int> plain;
    plain.Add(1, 1);
    std::vector<Case> cases = {
        {"not a stream", {1, 2, 3, 4}},
        {"a list, not a dictionary", engine::nrbf::Encode(std::vector<int>{1, 2})},
        {"a dictionary of other values", engine::nrbf::Encode(plain)},
        {"the blob of another table", tables::EncodeTable<ItemsData>(std::vector<ItemsData>{Item(1, "x")})},
    };
    // Two rows under one key: the key of the second row patched to the first's.
    {
        // The second key is stored low byte first as 68 45 23 01. Turning its 68 into 67 makes it
        // 0x1234567, the key of the first row, while the rest of the stream stays well formed.
        SoundData first, second;
        first.SoundID = 0x1234567;
        second.SoundID = 0x1234568;
        auto bytes = tables::EncodeTable<SoundData>(std::vector<SoundData>{first, second});
        const std::uint8_t secondKey[] = {0x68, 0x45, 0x23, 0x01};
        auto at = std::search(bytes.begin(), bytes.end(), std::begin(secondKey), std::end(secondKey));
        ASSERT_NE(at, bytes.end());
        *at = 0x67;
        cases.push_back({"a key given twice", bytes});
    }
    for (const auto& c : cases) {
        // Without the reset the failure of the case before would stand as an empty loaded table,
        // and the new bytes would not be read.
        tables::ResetAllTablesForTests();
        WriteBytes("SoundData", c.bytes);
        try {
            SoundData::GetKeys();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find("data/SoundData"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(SoundData::GetKeys().empty()) << c.what;
    }
}

// The rows of a table share one block: a row still held keeps it, also once the table is
// forgotten and loaded again.
TEST_F(TableTest, ARowHeldOutlivesItsTable) {
    // The long name does not fit inside the string object of common standard libraries, so its
    // characters lie in separate memory that the held row must keep alive too.
    WriteEmptyOverrides();
    WriteBlob<ItemsData>({Item(5, "a name of more than fifteen bytes", 3), Item(1, "一")});
    std::shared_ptr<const ItemsData> row = ItemsData::GetData(5);
    ASSERT_TRUE(row);
    tables::ResetAllTablesForTests();
    WriteBlob<ItemsData>({Item(5, "new", 4)});
    EXPECT_EQ(ItemsData::GetData(5)->Name, "new");
    EXPECT_EQ(row->Name, "a name of more than fifteen bytes");
    EXPECT_EQ(row->Level, 3);
    EXPECT_EQ(row->AnimatorArrary, (StringArray{"a", "b"}));
}

// Row 1 exists, so the error can only come from the override blob, which a lookup needs even when
// no override is wanted.
TEST_F(TableTest, TheFirstLookupNeedsTheOverrideTable) {
    WriteBlob<ItemsData>({Item(1, "一")});
    EXPECT_THROW(ItemsData::GetData(1), engine::Error) << "data/ModifyExcelData is missing";
}

TEST_F(TableTest, SaveToFileLoadsAndChangesNoFile) {
    WriteBlob<ItemsData>({Item(1, "一")});
    auto file = DataDir() / "out.bin";
    ItemsData::SaveToFile(file.string());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ItemsData::GetNum(), 1);
}

// Pairs come in column order, and an empty cell gives an empty text. A list gives its .NET type
// name instead of its elements; AnimatorArrary is the twelfth of 14 columns, hence index 11. A
// missing key gives an empty dictionary.
TEST_F(TableTest, GetDictionaryGivesEachCellAsText) {
    WriteEmptyOverrides();
    TimerIdData row;
    row.TimerType = TimerIdData::TimerEnum::RATimes;
    row.Id = 88;
    row.Time = 600;
    WriteBlob<TimerIdData>({row});
    auto dict = TimerIdData::GetDictionary(TimerIdData::TimerEnum::RATimes);
    EXPECT_EQ(dict, (tables::TableDictionary{
                        {"TimerType", "RATimes"}, {"Id", "88"}, {"Time", "600"}, {"Note", ""}}));
    WriteBlob<ItemsData>({Item(7, "七")});
    auto items = ItemsData::GetDictionary(7);
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(items[11], (std::pair<std::string, std::string>{"AnimatorArrary", "System.String[]"}));
    EXPECT_TRUE(ItemsData::GetDictionary(8).empty());
}

// Five entries cover the ways an override can go: a plain value, one list element, a field that
// cannot be set from text, a table keyed by an enumeration, and a text that is no number. The key
// cell ItemID becomes 0, yet the row is still found under 5, since lookups go by the table's key
// and not by that cell.
TEST_F(TableTest, TheOverrideLayerStandsInFrontOfIntKeyedTablesOnly) {
    WriteBlob<ModifyExcelData>(
        {Change(1, "ItemsData", 5, "Level", 0, "4"), Change(2, "ItemsData", 5, "AnimatorArrary", 1, "z"),
         Change(3, "ItemsData", 5, "ItemID", 0, "9"), Change(4, "FrameData", 9, "LayerIndex", 0, "7"),
         Change(5, "ItemsData", 5, "Price", 0, "lots")});
    WriteBlob<ItemsData>({Item(5, "五", 2)});
    FrameData bag;
    bag.FrameType = FrameData::FrameEnum::UI_Bag;
    bag.LayerIndex = 2;
    WriteBlob<FrameData>({bag});

    // Taken before the overrides are switched on, to show later that they work on a copy: this row
    // keeps level 2 while the next lookup gives another object with level 4.
    auto loaded = ItemsData::GetData(5);
    auto& layer = KoroFramework::ModifyExcelModule::Instance();
    layer.SetModifyList({1, 2, 3, 4, 5});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "ItemsData.ItemID不支持的类型"));
    auto changed = ItemsData::GetData(5);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed.get(), loaded.get());
    EXPECT_EQ(changed->Level, 4);
    EXPECT_EQ(changed->AnimatorArrary, (StringArray{"a", "z"}));
    EXPECT_EQ(changed->ItemID, 0) << "a cell that cannot be set from text becomes empty";
    EXPECT_EQ(changed->Price, 0) << "a text that does not parse changes nothing";
    EXPECT_EQ(loaded->Level, 2) << "the loaded row stays as it was";
    EXPECT_EQ(FrameData::GetData(FrameData::FrameEnum::UI_Bag)->LayerIndex, 2);
}

// The chosen ids live in the layer, not in the table. Destroying the root module drops them, so
// the next lookup gives the stored level 2 again although the blob still lists the change to 4.
TEST_F(TableTest, AReloadMakesANewEmptyOverrideLayer) {
    WriteBlob<ModifyExcelData>({Change(1, "ItemsData", 5, "Level", 0, "4")});
    WriteBlob<ItemsData>({Item(5, "五", 2)});
    ItemsData::GetData(5);
    KoroFramework::ModifyExcelModule::Instance().SetModifyList({1});
    EXPECT_EQ(ItemsData::GetData(5)->Level, 4);
    KoroFramework::RootModule::DestroyInstance();
    EXPECT_EQ(ItemsData::GetData(5)->Level, 2);
}

}  // namespace
