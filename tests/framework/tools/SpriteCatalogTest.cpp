/*
 * Builds a small asset tree in the test's data directory and checks which sprite paths
 * SpriteCatalog::Collect finds and which source it names for each. A test first writes its tables,
 * templates, scenes, clips and sets, then calls Lines(), which collects from the current assets.
 * Both the order of the entries and their source names are part of what is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "framework/SpriteCatalog.h"
#include "tests/support/EngineTest.h"

namespace {

class SpriteCatalogTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since engine() and DataDir() are used right after it.
        EngineTest::SetUp();
        engine().SetAssetRoot(DataDir() / "assets");
    }
    void Write(const std::string& relative, const std::string& text) {
        auto file = DataDir() / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read at once.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& e : SpriteCatalog::Collect(engine::Assets::Current()))
            out.push_back(e.path + " <- " + e.source);
        return out;
    }
};

// A path used twice keeps its first source: icons/items/1 occurs in two table rows and again in a
// panel, yet is listed once under ItemsData.Picture. A cell such as plants/31_0|plants/31_1 is
// split at the bar into two entries.
TEST_F(SpriteCatalogTest, TablesTemplatesClipsAndSetsNameTheSpritesOnceEach) {
    Write("tables/ItemsData.csv",
          "ItemID,Picture,AnimatorArrary\n1,icons/items/1,\n11,icons/items/11,plants/31_0|plants/31_1\n"
          "12,icons/items/1,\n");
    Write("tables/AnimalData.csv", "AnimalID,Picture\n5001,icons/animals/5001\n");
    Write("templates/ui/Panel.json",
          R"({"objects": [{"name": "P", "components": [{"type": "Image", "sprite": "ui/kit/panel"}],
              "children": [{"name": "C", "components": [{"type": "Image", "sprite": "icons/items/1"}]}]}]})");
    // The sprite test/x is not in the expected list, so templates under templates/test do not
    // count.
    Write("templates/test/Fixture.json",
          R"({"objects": [{"components": [{"type": "Image", "sprite": "test/x"}]}]})");
    Write("scenes/logo.json",
          R"({"objects": [{"components": [{"type": "Image", "sprite": "logo/maker"}]}]})");
    Write(
        "clips/pig/walk.json",
        R"({"tracks": [{"sprite": [{"time": 0, "value": "role/pig/WalkDown_0"}, {"time": 0.1, "value": "role/pig/WalkDown_1"}]}]})");
    // logo/maker was already named by the scene, so this set adds just role/marks/IdeaMark.
    Write("sprites/sets.json", R"({"sets": {"marks": ["role/marks/IdeaMark", "logo/maker"]}})");

    const std::vector<std::string> expected = {
        "icons/items/1 <- ItemsData.Picture",
        "icons/items/11 <- ItemsData.Picture",
        "plants/31_0 <- ItemsData.AnimatorArrary",
        "plants/31_1 <- ItemsData.AnimatorArrary",
        "icons/animals/5001 <- AnimalData.Picture",
        "ui/kit/panel <- templates/ui/Panel.json",
        "logo/maker <- scenes/logo.json",
        "role/pig/WalkDown_0 <- clips/pig/walk.json",
        "role/pig/WalkDown_1 <- clips/pig/walk.json",
        "role/marks/IdeaMark <- sets.json: marks",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(SpriteCatalogTest, AnUnreadableSourceIsLoggedAndTheOthersStillCount) {
    Write("tables/ItemsData.csv", "ItemID,Name\n1,coin\n");  // no picture column
    Write("templates/ui/Broken.json", "{not json");
    // The faulty set "kit" is skipped alone; "marks" in the same file still gives its sprite.
    Write("sprites/sets.json", R"({"sets": {"kit": "ui/kit/panel", "marks": ["role/bubble"]}})");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"role/bubble <- sets.json: marks"}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "tables/ItemsData.csv has no column 'Picture'"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "templates/ui/Broken.json: not valid JSON"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "set \"kit\" is not a list"));
}

}  // namespace
