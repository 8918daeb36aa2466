#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace snout::test {

// An engine test with an asset root of its own (in the test's data folder), into which a test
// writes the clips, controllers and sounds it needs.
class AnimAssetsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = DataDir() / "assets";
        std::filesystem::create_directories(root_);
        engine().SetAssetRoot(root_);
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace snout::test
