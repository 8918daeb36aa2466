#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/Error.h"
#include "tables/TableBlobs.h"
#include "tests/support/EngineTest.h"

namespace {

class TableBlobsTest : public snout::test::EngineTest {};

// A FIFO in place of a blob would hang the start for ever on a plain read: it is refused at once
// with the asset named.
TEST_F(TableBlobsTest, AFifoInPlaceOfABlobIsRefusedAtOnce) {
    std::filesystem::path root = DataDir() / "assets";
    std::filesystem::create_directories(root / "data");
    ASSERT_EQ(mkfifo((root / "data" / "RoleData").c_str(), 0600), 0);
    engine().SetAssetRoot(root);
    try {
        tables::TableBlobs::ReadAsset("RoleData");
        ADD_FAILURE() << "a FIFO was read";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("data/RoleData"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}

}  // namespace
