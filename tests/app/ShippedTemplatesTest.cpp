#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Assets.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"
#include "tables/FrameData.h"
#include "tables/LanguageData.h"
#include "tables/TableCatalog.h"
#include "tests/support/GameTest.h"

namespace {

// The windows whose templates are not written yet (and the ids that name no window of their
// own). Whoever builds a window's template takes its id off this list; the test below fails
// both for a window that has neither and for a listed one that has its template now.
const std::set<std::string> kNotYetBuilt = {
    "None",
    "ButtonBulid",
    "UI_FishingBag",
    "UI_ShowFishLandRoles",
    "UI_ShowFish",
    "UI_SowSeeds",
    "UI_ShowAnimals",
    "UI_Mining",
    "UI_ShowWeaponDrawing",
    "UI_ShowWeapon",
    "UI_AdventureMap",
    "UI_AdventureFight",
    "UI_AdventureBag",
    "UI_EventCenter",
    "UI_Fight",
    "UI_HandlingEvents",
    "UI_LoginWindow",
    "UI_RegisterWindow",
};

// A text key found in a template: a localised TextEx shows its text through LanguageData.
struct TextKey {
    std::string file;
    std::string key;
};

void CollectTextKeys(const engine::TemplateJson& node, const std::string& file, std::vector<TextKey>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "TextEx" && node.value("m_Localization", false))
            out.push_back({file, node.value("text", "")});
        for (const auto& item : node.items())
            CollectTextKeys(item.value(), file, out);
    } else if (node.is_array()) {
        for (const auto& item : node)
            CollectTextKeys(item, file, out);
    }
}

// Every shipped template (without the engine's own test files under templates/test, which are
// broken on purpose) and every scene, as paths under the asset root.
std::vector<std::string> ShippedFiles(const std::filesystem::path& assets) {
    std::vector<std::string> files;
    for (const char* folder : {"templates", "scenes"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string relative = entry.path().lexically_relative(assets).generic_string();
            if (relative.starts_with("templates/test/")) continue;
            files.push_back(relative);
        }
    std::sort(files.begin(), files.end());
    return files;
}

// The shipped content with every game component registered, on the build's tables.
class ShippedTemplatesTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterFrameworkComponents();
        tables::ResetAllTablesForTests();
    }
    void TearDown() override {
        tables::ResetAllTablesForTests();
        GameTest::TearDown();
    }

    // Builds the file's objects under an inactive holder, so that the loader checks every
    // component, field, value and reference while no game code runs; "" when it is accepted,
    // else the loader's reason.
    static std::string Refusal(const std::string& relative) {
        const engine::TemplateJson* json = engine::Assets::Current().ReadJson(relative);
        if (!json) return relative + ": missing or not JSON";
        engine::Ref<engine::GameObject> holder = engine::GameObject::Create("holder");
        holder->SetActive(false);
        std::string refusal;
        try {
            engine::SceneLoader::Build(*json, relative, holder.Get());
        } catch (const engine::Error& e) {
            refusal = e.what();
        }
        engine::GameObject::DestroyImmediate(holder.Get());
        return refusal;
    }
};

TEST_F(ShippedTemplatesTest, EveryTemplateAndSceneBuildsAndItsTextKeysHaveLanguageRows) {
    const std::vector<std::string> files = ShippedFiles(SourceDir() / "assets");
    ASSERT_GE(files.size(), 30u) << "the shipped templates were not found";
    std::vector<TextKey> keys;
    for (const std::string& file : files) {
        EXPECT_EQ(Refusal(file), "") << file;
        if (const engine::TemplateJson* json = engine::Assets::Current().ReadJson(file))
            CollectTextKeys(*json, file, keys);
    }
    ASSERT_FALSE(keys.empty()) << "no localised text found: the walk misses the TextEx fields";
    for (const TextKey& key : keys)
        EXPECT_TRUE(LanguageData::GetData(key.key))
            << key.file << ": text key \"" << key.key << "\" has no row";
}

TEST_F(ShippedTemplatesTest, EveryWindowHasItsTemplateUnlessListedAsNotYetBuilt) {
    std::set<std::string> members;
    for (const auto& member : tables::EnumMembers<FrameData::FrameEnum>()) {
        const std::string name(member.name);
        members.insert(name);
        auto row = FrameData::GetData(member.value);
        ASSERT_TRUE(row) << name;
        const bool built = engine::Templates::Exists(row->PrefabPathFile);
        if (kNotYetBuilt.contains(name))
            EXPECT_FALSE(built) << name << " has its template now: take it off the not-yet-built list";
        else
            EXPECT_TRUE(built) << name << ": no template " << engine::Templates::File(row->PrefabPathFile);
    }
    for (const std::string& name : kNotYetBuilt)
        EXPECT_TRUE(members.contains(name)) << name << " on the not-yet-built list is no window id";
}

}  // namespace
