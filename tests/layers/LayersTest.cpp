/*
 * Runs the folder-order check on the real source tree and on small trees written for the purpose.
 * The real tree must give no finding, and the README must quote the same order text. The planted
 * cases each write files below a temporary root, call CheckLayers() on it and compare the files,
 * lines and wording that come back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layers/LayerCheck.h"

namespace snout::test {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<LayerFinding>& findings) {
    std::string text;
    for (const LayerFinding& f : findings)
        text += f.Text() + "\n";
    return text;
}

TEST(LayersTest, TheSourcesFollowTheFolderOrder) {
    std::vector<LayerFinding> findings = CheckLayers(SNOUT_SOURCE_DIR);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

TEST(LayersTest, TheReadmeWritesTheSameOrder) {
    std::ifstream in(fs::path(SNOUT_SOURCE_DIR) / "README.md");
    std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(readme.find("`" + LayerOrderText() + "`"), std::string::npos) << LayerOrderText();
}

// A small tree with one file per case, each planted at a known line.
class PlantedTree : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("snout_layers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run of the same test may have left, since a stale
        // file would add findings.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Plant(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // CheckLayers() reads it.
        std::ofstream(root_ / file) << text;
    }

    fs::path root_;
};

TEST_F(PlantedTree, EachBrokenIncludeIsNamedWithFileAndLine) {
    Plant("state/Good.cpp",
          "#include \"state/Good.h\"\n#include \"framework/NoticeTool.h\"\n#include <vector>\n");
    Plant("state/Up.cpp", "#include \"state/Up.h\"\n\n  #  include \"ui/LoadingUI.h\"\n");
    Plant("engine/Game.h", "#pragma once\n#include \"tables/ItemsData.h\"\n");
    Plant("engine/Presenter.cpp", "#include <SDL2/SDL.h>\n");
    Plant("ui/Window.cpp", "#include \"engine/Box.h\"\n#include \"engine/sdl/SdlPresenter.h\"\n");
    Plant("engine/sdl/Window.cpp", "#include <SDL.h>\n#include \"engine/Box.h\"\n");
    Plant("app/Launcher.cpp", "#include \"engine/sdl/SdlPresenter.h\"\n#include \"services/StartUI.h\"\n");
    Plant("tools/dump.cpp", "#include \"app/Launcher.h\"\n#include \"state/ItemsModule.h\"\n");
    Plant("tests/state/Any.cpp", "#include \"app/Launcher.h\"\n");

    std::vector<std::string> where;
    for (const LayerFinding& f : CheckLayers(root_))
        where.push_back(f.file + ":" + std::to_string(f.line));
    // The tree's tests/ file is absent because that folder is not read. app/Launcher.cpp may
    // include engine/sdl/ while ui/Window.cpp may not, and tools/dump.cpp is named for app/ but
    // not for state/.
    EXPECT_EQ(where, (std::vector<std::string>{"engine/Game.h:2", "engine/Presenter.cpp:1", "state/Up.cpp:3",
                                               "tools/dump.cpp:1", "ui/Window.cpp:2"}));
}

TEST_F(PlantedTree, AnUpIncludeSaysWhichFolderLiesAbove) {
    Plant("framework/Tool.cpp", "#include \"state/ItemsModule.h\"\n");
    std::vector<LayerFinding> findings = CheckLayers(root_);
    // Stops here on a wrong count, as findings[0] below needs an element.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Text(),
              "framework/Tool.cpp:1: includes state/ItemsModule.h, but state/ lies above framework/ (" +
                  LayerOrderText() + ")");
}

}  // namespace
}  // namespace snout::test
