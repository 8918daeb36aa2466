/*
 * Encodes BuildingData rows with EncodeTable and examines the bytes in two ways: parsed as a bare
 * NRBF document, to check the class records and null cells, and read back with DecodeTable, to
 * check the values. House() supplies the sample row, with some columns filled and others left at
 * their defaults. Expected member positions follow the column order that ForEachColumn gives, so a
 * column inserted in the middle shifts them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/Dump.h"
#include "engine/nrbf/Nrbf.h"
#include "tables/BuildingData.h"
#include "tables/LogicData.h"
#include "tables/TableNrbf.h"

namespace {

// The class record of that name in the document and its member names.
const engine::nrbf::ClassInfo* ClassNamed(const engine::nrbf::Document& doc, const std::string& name) {
    // The first match wins and null means there is none. The pointer leads into doc.classes, so it
    // holds only as long as the document does.
    for (const auto& c : doc.classes)
        if (c.name == name) return &c;
    return nullptr;
}

BuildingData House() {
    BuildingData row;
    row.BuildingID = 22001;
    row.BuildingType = BuildingData::BuildingEnum::house;
    row.BuildType = BuildingData::BuildEnum::Home;
    row.BuildingName = "猪舍";
    row.MaxLevel = 5;
    // The last count has no stored text and the middle prefab is an empty string, so the tests see
    // whether gaps inside a list keep their places.
    row.ResourceCount = {Xint(100), Xint(50), Xint()};
    row.BuildingPrefab = {"buildings/house1", "", "buildings/house3"};
    return row;
}

TEST(TableWireTest, ARowIsAClassOfItsTableWithTheColumnsAsMembers) {
    std::vector<BuildingData> rows{House()};
    auto bytes = tables::EncodeTable<BuildingData>(rows);
    auto doc = engine::nrbf::ParseDocument(bytes);
    ASSERT_TRUE(doc) << doc.Error();
    // Adds a dump of the whole document to every expectation that fails below.
    SCOPED_TRACE(engine::nrbf::DumpDocument(*doc));

    const auto& root = doc->ClassOf(doc->Root());
    EXPECT_EQ(root.normalizedName, "System.Collections.Generic.Dictionary`2[[System.Int32],[BuildingData]]");
    const auto* row = ClassNamed(*doc, "BuildingData");
    ASSERT_TRUE(row);
    std::vector<std::string> columns;
    tables::ForEachColumn<BuildingData>([&](const auto& c) { columns.emplace_back(c.name); });
    // Compared as a list, so the order of the columns counts as well as their names.
    EXPECT_EQ(row->memberNames, columns);
    // The indexes count columns from 0. A nested enum is written with a plus sign between the
    // outer and inner name, as .NET does.
    EXPECT_EQ(row->memberTypes[1].className, "BuildingData+BuildingEnum");
    EXPECT_EQ(row->memberTypes[4].className, "Xint");
    EXPECT_EQ(row->memberTypes[6].className, "Xint[]");
    EXPECT_EQ(row->memberTypes[10].binary, engine::nrbf::BinaryType::StringArray);

    const auto* cell = ClassNamed(*doc, "Xint");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->memberNames, (std::vector<std::string>{"Xvalue`1+InternalData"}));
    // The cell's single member is a string, so even an Xint travels as text and not as a number.
    EXPECT_EQ(cell->memberTypes[0].binary, engine::nrbf::BinaryType::String);
}

TEST(TableWireTest, EmptyCellsAreNullAndReadBackEmpty) {
    std::vector<BuildingData> rows{House()};
    auto bytes = tables::EncodeTable<BuildingData>(rows);
    auto doc = engine::nrbf::ParseDocument(bytes);
    ASSERT_TRUE(doc);
    for (const auto& node : doc->nodes) {
        // The document also holds nodes that are not table rows, such as the dictionary and the
        // cells. IsClass comes first, so ClassOf is asked only about class nodes.
        if (!node.IsClass() || doc->ClassOf(node).name != "BuildingData") continue;
        const auto& names = doc->ClassOf(node).memberNames;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // These are columns that House() does not set; values[i] belongs to memberNames[i], so
            // the name picks the value to check.
            bool empty = names[i] == "BuildingLevel" || names[i] == "ResourceAdd" || names[i] == "Message";
            if (empty) {
                EXPECT_EQ(node.values[i].kind, engine::nrbf::ValueKind::Null) << names[i];
            }
        }
    }
    auto back = tables::DecodeTable<BuildingData>(bytes, "test");
    ASSERT_EQ(back.size(), 1u);
    const BuildingData& row = *back[0].second;
    EXPECT_EQ(back[0].first, 22001);
    EXPECT_EQ(row.BuildingType, BuildingData::BuildingEnum::house);
    EXPECT_EQ(row.BuildingName, "猪舍");
    EXPECT_EQ(row.ResourceCount.size(), 3u);
    EXPECT_EQ(row.ResourceCount[0], 100);
    EXPECT_FALSE(row.ResourceCount[2].Internal()) << "a null element stays empty";
    EXPECT_TRUE(row.ResourceAdd.empty());
    EXPECT_EQ(row.BuildingPrefab, (StringArray{"buildings/house1", "", "buildings/house3"}));
    EXPECT_TRUE(row.Message.empty());
    // Encoding the decoded row again must give the same bytes, which also catches a mix-up of null
    // and empty that the field checks would miss.
    EXPECT_EQ(tables::EncodeTable<BuildingData>(std::vector<BuildingData>{row}), bytes)
        << "the bytes come back";
}

TEST(TableWireTest, TheReaderBindsOnlyTheTablesOwnClasses) {
    std::vector<BuildingData> rows{House()};
    auto bytes = tables::EncodeTable<BuildingData>(rows);
    EXPECT_THROW(tables::DecodeTable<LogicData>(bytes, "data/LogicData"), engine::Error);
    // The call is repeated to read its message, which must carry the source name passed in. No
    // FAIL is needed, as the line above already demands the throw.
    try {
        tables::DecodeTable<LogicData>(bytes, "data/LogicData");
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("data/LogicData: "), std::string::npos) << e.what();
    }
}

TEST(TableWireTest, AKeyTwiceCannotBeWritten) {
    // Both rows have the BuildingID 22001, which is the dictionary key; the encoder throws rather
    // than dropping one of them.
    std::vector<BuildingData> rows{House(), House()};
    EXPECT_THROW(tables::EncodeTable<BuildingData>(rows), engine::Error);
}

}  // namespace
