/*
 * Puts different things at the path of a table blob and checks the error that the loader throws
 * for each. The first test goes through a running engine's asset root, the second through the tool
 * root without an engine. The two routes word a FIFO differently: the engine's says it is not a
 * regular file, the tool root's says there is no such asset. Each test builds its own folder, so
 * the shipped assets are never touched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "tables/SoundData.h"
#include "tables/TableBlobs.h"
#include "tests/support/EngineTest.h"

namespace {

class TableBlobsTest : public snout::test::EngineTest {};

// A FIFO in place of a blob would hang the start for ever on a plain read: it is refused at once
// with the asset named.
TEST_F(TableBlobsTest, AFifoInPlaceOfABlobIsRefusedAtOnce) {
    std::filesystem::path root = DataDir() / "assets";
    std::filesystem::create_directories(root / "data");
    // Fatal, because without the FIFO the read would fail for another reason and the checks below
    // would judge the wrong error.
    ASSERT_EQ(mkfifo((root / "data" / "RoleData").c_str(), 0600), 0);
    engine().SetAssetRoot(root);
    try {
        tables::TableBlobs::ReadAsset("RoleData");
        // Reached only when ReadAsset() returns without throwing, which would otherwise let the
        // test pass with nothing checked.
        ADD_FAILURE() << "a FIFO was read";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("data/RoleData"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}

}  // namespace

namespace {

// Returns the message of an engine::Error, or "" when the load succeeds, so success and failure
// compare with the same EXPECT_EQ. Exceptions of other types pass through and fail the test.
std::string LoadError(const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "";
}

// With no engine running, blobs come from the tool root: what stands at the blob's path decides
// the error, the same for the raw bytes and for a table's rows.
TEST(TableBlobsToolRootTest, WhatStandsInPlaceOfABlobGivesItsError) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("snout-blobs-" + std::to_string(::getpid()));
    // The path that the asset name "SoundData" leads to under the tool root; each case puts its
    // own thing there.
    const std::filesystem::path file = root / "data" / "SoundData";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string error;  // empty: the blob loads
    };
    SoundData row;
    row.SoundID = 7;
    row.SoundName = "a sound name of some length";
    const std::vector<Case> cases = {
        {"nothing", [] {}, "no data asset data/SoundData"},
        {"a folder", [&] { std::filesystem::create_directories(file); }, "no data asset data/SoundData"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "no data asset data/SoundData"},
        {"a file past the bound",
         [&] {
             // One byte is written to create the file, then it is stretched to (4 << 20) + 1 =
             // 4194305 bytes, one more than the bound of 4194304.
             std::ofstream(file, std::ios::binary).put('x');
             std::filesystem::resize_file(file, (4u << 20) + 1);
         },
         "data asset data/SoundData cannot be read: " + file.string() +
             ": a data table blob may hold at most 4194304 bytes; this one is larger"},
        {"a blob", [&] { tables::TableBlobs::SaveToFile<SoundData>(std::vector<SoundData>{row}, file); }, ""},
    };
    // Set once for all cases, since only the contents below this root change.
    tables::TableBlobs::SetToolRoot(root);
    for (const auto& c : cases) {
        // Starts each case from an empty data folder; otherwise the folder or FIFO of the case
        // before would still occupy the path.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        c.make();
        EXPECT_EQ(LoadError([] { tables::TableBlobs::ReadAsset("SoundData"); }), c.error) << c.what;
        tables::TableRows<SoundData> rows;
        EXPECT_EQ(LoadError([&] { rows = tables::TableBlobs::LoadRows<SoundData>("SoundData"); }), c.error)
            << c.what;
        if (c.error.empty()) {
            // The one saved row must come back at position 0, and the index must lead from its key
            // 7 to that position.
            ASSERT_EQ(rows.rows.size(), 1u);
            EXPECT_EQ(rows.rows[0]->SoundName, row.SoundName);
            EXPECT_EQ(rows.index.Find(rows.keys, 7), std::optional<std::size_t>(0));
        }
    }
    // The tool root is shared by the whole process, so it is unset here to keep later tests from
    // looking in the deleted folder.
    tables::TableBlobs::SetToolRoot(std::nullopt);
    std::filesystem::remove_all(root);
}

}  // namespace
