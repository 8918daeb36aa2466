#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/AccountModule.h"
#include "framework/GameSettings.h"
#include "state/HighLevelAccount.h"
#include "state/ItemsModule.h"
#include "tables/ItemsData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

ItemsData Item(int id, int level, std::string type) {
    ItemsData row;
    row.ItemID = id;
    row.Level = level;
    row.Type = std::move(type);
    return row;
}

// The shipped tables, with a plain-item table in which each row breaks one rule of the test
// account's grant at a time.
class HighLevelAccountRulesTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        for (const auto& blob :
             std::filesystem::directory_iterator(std::filesystem::path(SNOUT_BINARY_DIR) / "assets" / "data"))
            std::filesystem::copy_file(blob.path(), Root() / "data" / blob.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        WriteBlob<ItemsData>(
            {Item(9, 1, "other"), Item(11, 0, "other"), Item(12, 1, "null"), Item(13, 1, "other")});
        GameSettings::Current().Set("developer_inputs", true);
        HighLevelAccount::Install();
    }
};

// Item 9, a row of level 0 and a row of type "null" are each kept out; a row breaking none is
// given.
TEST_F(HighLevelAccountRulesTest, EachExclusionHoldsOnItsOwn) {
    KoroGame::AccountModule::Instance().SetUserID("QUARTZFOX");
    auto& items = KoroGame::ItemsModule::Instance();
    EXPECT_EQ(items.GetItemsCount(9), 0) << "item 9";
    EXPECT_EQ(items.GetItemsCount(11), 0) << "level 0";
    EXPECT_EQ(items.GetItemsCount(12), 0) << "type null";
    EXPECT_EQ(items.GetItemsCount(13), HighLevelAccount::kItemCount);
}

}  // namespace
