#pragma once
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "tables/ModifyExcelData.h"
#include "tables/TableBlobs.h"
#include "tables/TableCatalog.h"
#include "tests/support/GameTest.h"

namespace snout::test {

// A game test whose asset root is a folder of its own, into which a test writes the blobs it
// needs; every table reader is forgotten before and after, so each test loads what it wrote.
class TableTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        tables::ResetAllTablesForTests();
        root_ = DataDir() / "assets";
        std::filesystem::create_directories(root_ / "data");
        engine().SetAssetRoot(root_);
    }
    void TearDown() override {
        tables::ResetAllTablesForTests();
        GameTest::TearDown();
    }

    const std::filesystem::path& Root() const { return root_; }

    template <typename Rec>
    void WriteBlob(const std::vector<Rec>& rows) {
        tables::TableBlobs::SaveToFile<Rec>(std::span<const Rec>(rows),
                                            root_ / "data" / std::string(Rec::kClassName));
    }
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(root_ / "data" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The override layer's table, present and empty, as the game needs it.
    void WriteEmptyOverrides() { WriteBlob<ModifyExcelData>({}); }

  private:
    std::filesystem::path root_;
};

}  // namespace snout::test
