#include <gtest/gtest.h>

#include "state/MyTool.h"
#include "tables/ItemIdBlocks.h"

namespace {

// The id blocks that the validator reads and the kind table that the item operations read say
// the same of every kind: which kinds a module receives and which keep a stock.
TEST(ItemKindsTest, TheIdBlocksAndTheKindTableAgreeOnGrantsAndStocks) {
    for (const tables::ItemIdBlock& block : tables::kItemIdBlocks) {
        SCOPED_TRACE(std::string(block.table));
        const int id = block.first + 1;
        EXPECT_EQ(MyTool::GetItemType(id), block.kind);
        EXPECT_EQ(MyTool::GetItemType(block.end - 1), block.kind);
        EXPECT_EQ(MyTool::CanGrantItem(id), block.granted || block.kind == ItemType::pig);
        EXPECT_EQ(MyTool::HasItemStock(id), block.counted);
    }
}

TEST(ItemKindsTest, TheBlocksCoverTheIdSpaceWithoutGaps) {
    int next = 0;
    for (const tables::ItemIdBlock& block : tables::kItemIdBlocks) {
        EXPECT_EQ(block.first, next) << block.table;
        EXPECT_LT(block.first, block.end) << block.table;
        next = block.end;
    }
    EXPECT_EQ(next, tables::kFirstUnknownItemId);
    EXPECT_EQ(tables::FindItemIdBlock(-5), &tables::kItemIdBlocks[0]);
    EXPECT_EQ(tables::FindItemIdBlock(tables::kFirstUnknownItemId), nullptr);
    EXPECT_EQ(tables::FindItemIdBlock(24999)->kind, ItemType::decoration);
    EXPECT_EQ(tables::FindItemIdBlock("CoffeeData")->first, 25000);
}

}  // namespace
