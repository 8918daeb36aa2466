/*
 * Loads the built table blobs through the game's own accessors and checks them against their
 * sources and against the rows the code relies on. The tables are shared by the process, so the
 * fixture resets them on both sides of each test, inside the life of the engine. Some tests also
 * check at the end that nothing was logged as an error. The fixed counts have to be changed
 * together with the content.
 */
#include <gtest/gtest.h>

#include "tables/AllTables.h"
#include "tables/ContentRules.h"
#include "tables/TableCatalog.h"
#include "tables/TableCompiler.h"
#include "tests/support/GameTest.h"

namespace {

// The shipped blobs of the build (compiled by tablec from assets/tables) load as the game loads
// them, and hold what the code asks for.
class TableContentTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Runs once the new engine is up and drops rows an earlier test may have loaded, so each
        // table is read again under this engine and its log capture.
        tables::ResetAllTablesForTests();
    }
    void TearDown() override {
        // The tables are dropped before the engine goes, the reverse of SetUp().
        tables::ResetAllTablesForTests();
        GameTest::TearDown();
    }
};

TEST_F(TableContentTest, EveryBlobLoadsWithTheRowsOfItsSource) {
    tables::TableSet sources;
    std::vector<std::string> problems;
    // The sources are read straight from the source tree, so a blob left over from an older build
    // shows up as a different row count.
    ASSERT_TRUE(tables::TableCompiler::ReadFolder(SourceDir() / "assets" / "tables", sources, problems));
#define SNOUT_COMPARE_COUNT(Name) \
    EXPECT_EQ(static_cast<std::size_t>(Name::GetNum()), sources.Rows<Name>().size()) << #Name;
    // Expands the macro above once for each table in the list; #Name puts the table's name in the
    // failure message.
    SNOUT_ALL_TABLES(SNOUT_COMPARE_COUNT)
#undef SNOUT_COMPARE_COUNT
    EXPECT_EQ(tables::AllTableEntries().size(), 56u);
    // A table with no rows is valid content and must load as empty without logging an error.
    EXPECT_EQ(ModifyExcelData::GetNum(), 0);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(TableContentTest, EveryWindowHasItsTemplatePath) {
    for (const auto& member : tables::EnumMembers<FrameData::FrameEnum>()) {
        auto row = FrameData::GetData(member.value);
        // The row is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(row) << member.name;
        EXPECT_EQ(row->PrefabPathFile, "ui/" + std::string(member.name));
    }
    // The loop finds enum members without a row; the total also catches rows that no member names.
    EXPECT_EQ(FrameData::GetNum(), 116);
}

TEST_F(TableContentTest, EveryTextHasAllSevenLanguages) {
    for (const auto& key : LanguageData::GetKeys()) {
        auto row = LanguageData::GetData(key);
        ASSERT_TRUE(row);
        // Pointers to the seven fields let one check cover every language; the message gives the
        // key but not the language.
        for (const std::string* text :
             {&row->zh, &row->en, &row->zhTW, &row->es, &row->pt, &row->ja, &row->ko})
            EXPECT_FALSE(text->empty()) << key;
    }
    // Keys the code asks for by name must exist too; the loop above cannot miss them, as it only
    // walks the keys that are present.
    for (std::string_view key : tables::CodeTextKeys())
        EXPECT_TRUE(LanguageData::GetData(std::string(key))) << key;
    EXPECT_TRUE(LanguageData::GetData("紫星"));
    EXPECT_EQ(LanguageData::GetData("资源不足")->en, "Not enough resources");
}

TEST_F(TableContentTest, TheStartingPigsAndTheFixedRowsAreThere) {
    auto keys = RoleData::GetKeys();
    // Fatal, because keys[0] and keys[1] are read next and would be out of range in a shorter
    // list.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(RoleData::GetData(keys[0])->Potential, 1);
    EXPECT_EQ(RoleData::GetData(keys[1])->Potential, 1);
    EXPECT_TRUE(NumValueData::GetData(NumValueData::NumValueEnum::OneDayTime));
    EXPECT_TRUE(TimerIdData::GetData(TimerIdData::TimerEnum::AddPP));
    EXPECT_TRUE(PPData::GetData(PPData::PPEnum::Farm));
    EXPECT_TRUE(VisitorCenterData::GetData(270));
    // Comes last so that it covers errors logged by any of the lookups above.
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace
