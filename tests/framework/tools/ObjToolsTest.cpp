/*
 * Checks the object helpers: making copies of templates under a parent, finding descendants by
 * name, turning world positions into screen positions and deep-copying records. Templates are JSON
 * files the tests write below their own asset root, loaded through a cache module that lives in
 * the scene. Failures in building a template show as an empty result plus error lines, so those
 * tests look at the log and at the parent's child count together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Camera.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "framework/CacheModule.h"
#include "framework/ObjTools.h"
#include "tables/RootModule.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using KoroFramework::ObjTools;

class ObjToolsTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The templates name their components by type, so the types must be known before any is
        // built.
        RegisterFrameworkComponents();
        engine().SetAssetRoot(DataDir() / "assets");
        // Position and scale are deliberately not 0 and 1, so a copy that kept them would be
        // noticed.
        WriteTemplate("UI/Panel", R"({"objects": [{"name": "Panel", "position": [5, 6, 0], "scale": [2, 2, 1],
            "components": [{"type": "Image", "sprite": "ui/panel"}],
            "children": [{"name": "Title"}, {"name": "Body", "children": [{"name": "Close"}]}]}]})");
        parent_ = GameObject::Create("Canvas");
        // Away from the origin, so that local and world positions of a child differ.
        parent_->transform().SetPosition({100, 200, 0});
    }

    // path is what CreatePrefab is given: relative to the templates folder and without the
    // extension.
    void WriteTemplate(const std::string& path, const std::string& json) {
        auto file = DataDir() / "assets" / "templates" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // Whether the error lines are exactly these texts, in this order.
    bool ErrorsAre(std::vector<std::string> texts) {
        std::vector<std::string> errors;
        for (auto& e : Logs().Entries())
            if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
        // A missing, extra or reordered error fails the comparison; lines of other levels do not
        // count.
        return errors == texts;
    }

    Ref<GameObject> parent_;
};

TEST_F(ObjToolsTest, CreatePrefabPutsANewCopyUnderTheParentAtZeroAndScaleOne) {
    Ref<GameObject> first = ObjTools::CreatePrefab(parent_.Get(), "UI/Panel");
    Ref<GameObject> second = ObjTools::CreatePrefab(parent_.Get(), "UI/Panel");
    ASSERT_TRUE(first && second) << ErrorText();
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->Parent(), parent_.Get());
    EXPECT_EQ(parent_->ChildCount(), 2);
    EXPECT_EQ(first->Name(), "Panel");
    EXPECT_EQ(first->transform().LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(first->transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    // Local zero under a parent at (100, 200, 0) puts the copy at the parent's own place, not at
    // the template's (5, 6, 0).
    EXPECT_TRUE(ApproxEqual(first->transform().Position(), engine::Vec3{100, 200, 0}));
    EXPECT_TRUE(first->ChildByName("Body/Close"));
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(ObjToolsTest, AMissingTemplateGivesNothingAfterTheCachesOwnLine) {
    EXPECT_FALSE(ObjTools::CreatePrefab(parent_.Get(), "UI/Nope"));
    EXPECT_TRUE(ErrorsAre({"UI/Nope未找到", "未发现PrefabUI/Nope"})) << ErrorText();
    EXPECT_EQ(parent_->ChildCount(), 0);

    // The missing path stays known as missing: a file that appears later is not looked up, and
    // every request logs the error again.
    WriteTemplate("UI/Nope", R"({"objects": [{"name": "Late"}]})");
    // Without this the two lines of the first request would still be there and the exact
    // comparison would see four.
    Logs().Clear();
    EXPECT_FALSE(ObjTools::CreatePrefab(parent_.Get(), "UI/Nope"));
    EXPECT_TRUE(ErrorsAre({"UI/Nope未找到", "未发现PrefabUI/Nope"})) << ErrorText();
}

TEST_F(ObjToolsTest, ATemplateThatCannotBeBuiltGivesNothingAndLeavesNothing) {
    // Three stages of failure: an unknown component type, two roots where one is needed, and a
    // text that is not JSON.
    WriteTemplate("UI/Broken",
                  R"({"objects": [{"name": "Broken", "components": [{"type": "NoSuchThing"}]}]})");
    WriteTemplate("UI/Two", R"({"objects": [{"name": "One"}, {"name": "Two"}]})");
    WriteTemplate("UI/NotJson", "{objects");
    for (const char* path : {"UI/Broken", "UI/Two", "UI/NotJson"}) {
        Logs().Clear();
        EXPECT_FALSE(ObjTools::CreatePrefab(parent_.Get(), path)) << path;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, std::string("未发现Prefab") + path)) << path;
        EXPECT_GE(Logs().Count(engine::LogLevel::Error), 2) << "the reason comes first: " << ErrorText();
        // Nothing half-built may stay under the parent, even when an object was named correctly.
        EXPECT_EQ(parent_->ChildCount(), 0) << path;
    }
    // The log was cleared at the start of each turn, so what is left belongs to the last path; the
    // error names the file.
    EXPECT_TRUE(Logs().Contains("templates/UI/NotJson.json"));
}

TEST_F(ObjToolsTest, APathLeavingTheAssetRootIsRefused) {
    // This file really exists, beside the templates folder, and the first and third paths lead to
    // it. The empty result is therefore a refusal and not a missing file.
    WriteTemplate("../outside", R"({"objects": [{"name": "Outside"}]})");
    for (const char* path : {"../outside", "/etc/passwd", "UI/../../outside"}) {
        Logs().Clear();
        EXPECT_FALSE(ObjTools::CreatePrefab(parent_.Get(), path)) << path;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused")) << path << ": " << ErrorText();
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, std::string("未发现Prefab") + path)) << path;
    }
    EXPECT_EQ(parent_->ChildCount(), 0);
}

TEST_F(ObjToolsTest, WithoutAParentTheCopyIsARootOfTheScene) {
    Ref<GameObject> panel = ObjTools::CreatePrefab(nullptr, "UI/Panel");
    ASSERT_TRUE(panel) << ErrorText();
    EXPECT_EQ(panel->Parent(), nullptr);
    // Found by name from the scene itself, as it has no parent to be reached through.
    EXPECT_EQ(engine().Find("Panel"), panel.Get());
}

TEST_F(ObjToolsTest, TheCacheIsAModuleOfTheRegistry) {
    KoroFramework::CacheModule& cache = KoroFramework::CacheModule::Instance();
    EXPECT_EQ(&KoroFramework::CacheModule::Instance(), &cache);
    EXPECT_EQ(cache.gameObject().Path(), "RootModule/CacheModule");
    EXPECT_TRUE(cache.Load("UI/Panel"));
    // This request makes the cache remember the path as missing; without it the rest would prove
    // nothing.
    EXPECT_FALSE(cache.Load("UI/Nope"));

    // A reload ends the module; the next one starts with an empty cache and looks again.
    WriteTemplate("UI/Nope", R"({"objects": [{"name": "Late"}]})");
    // Destroying the root ends the cache below it, and the reference above must not be used from
    // here on. The next CreatePrefab brings up a new module.
    KoroFramework::RootModule::DestroyInstance();
    EXPECT_TRUE(ObjTools::CreatePrefab(parent_.Get(), "UI/Nope")) << ErrorText();
}

// Finds by name in this tree:
//   Root
//     First
//       Deep
//         Twin         (found before Second/Twin: the first child's subtree comes first)
//       Shared
//     Second
//       Target         (a grandchild of the second child)
//       Twin
//     Shared           (a direct child: found before First/Shared)
//     Hidden (inactive)
//       Buried
TEST_F(ObjToolsTest, FindChildSearchesDirectChildrenThenEachSubtreeInOrder) {
    // Children are searched in the order they are created here, so moving these lines changes the
    // expected results.
    Ref<GameObject> root = GameObject::Create("Root");
    Ref<GameObject> first = GameObject::Create("First", root.Get());
    Ref<GameObject> deep = GameObject::Create("Deep", first.Get());
    Ref<GameObject> deep_twin = GameObject::Create("Twin", deep.Get());
    GameObject::Create("Shared", first.Get());
    Ref<GameObject> second = GameObject::Create("Second", root.Get());
    Ref<GameObject> target = GameObject::Create("Target", second.Get());
    GameObject::Create("Twin", second.Get());
    Ref<GameObject> shared = GameObject::Create("Shared", root.Get());
    Ref<GameObject> hidden = GameObject::Create("Hidden", root.Get());
    Ref<GameObject> buried = GameObject::Create("Buried", hidden.Get());
    hidden->SetActive(false);

    struct Case {
        const char* name;
        GameObject* expected;
    };
    // "Twin" is in both subtrees and the one below First wins, though it lies deeper. "Buried"
    // shows that inactive objects are searched too, and "Root" that the starting object itself is
    // not.
    const Case cases[] = {{"Target", target.Get()}, {"Shared", shared.Get()}, {"Twin", deep_twin.Get()},
                          {"Buried", buried.Get()}, {"Nobody", nullptr},      {"Root", nullptr}};
    for (const Case& c : cases) {
        GameObject* found = ObjTools::FindChild(root.Get(), c.name);
        EXPECT_EQ(found, c.expected) << c.name << " found " << (found ? found->Path() : "nothing");
    }
    EXPECT_EQ(ObjTools::FindChild(nullptr, "Target"), nullptr);
}

TEST_F(ObjToolsTest, ScreenPositionsComeFromTheMainCamera) {
    try {
        ObjTools::Worldpos2UIpos({1, 2, 0});
        ADD_FAILURE() << "no error without a camera";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("no main camera"), std::string::npos) << e.what();
    }
    Ref<GameObject> eye = GameObject::Create("Main Camera");
    // x and y match the point asked for below, and the camera stands back along z, so that point
    // lies straight ahead of it.
    eye->transform().SetPosition({3, 4, -10});
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    EXPECT_TRUE(
        ApproxEqual(ObjTools::Worldpos2UIpos({3, 4, 0}), camera.ViewportOrigin() + camera.ViewportSize() / 2))
        << "the camera's centre is the middle of its view";
    // Off the centre the result must equal the camera's own conversion exactly.
    EXPECT_EQ(ObjTools::Worldpos2UIpos({5, 1, 0}), camera.WorldToScreen({5, 1, 0}));
}

struct Slot {
    int id = 0;
    std::vector<int> levels;
};
NRBF_RECORD(Slot, "KoroGame.Slot", NRBF_FIELD(id), NRBF_FIELD(levels));

// One field of each kind the copy has to handle: a number, a text, a list and a pointer to another
// record.
struct Plot {
    int id = 0;
    std::string name;
    std::vector<int> levels;
    std::shared_ptr<Slot> slot;
};
NRBF_RECORD(Plot, "KoroGame.Plot", NRBF_FIELD(id), NRBF_FIELD(name), NRBF_FIELD(levels), NRBF_FIELD(slot));

TEST_F(ObjToolsTest, DeepCopySharesNothingWithTheOriginal) {
    auto original = std::make_shared<Plot>(Plot{7, "田", {1, 2}, std::make_shared<Slot>(Slot{8, {}})});
    std::shared_ptr<Plot> copy = ObjTools::DeepCopy(original);
    ASSERT_TRUE(copy && copy->slot);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_NE(copy->slot.get(), original->slot.get());
    EXPECT_EQ(copy->id, 7);
    EXPECT_EQ(copy->name, "田");
    EXPECT_EQ(copy->levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy->slot->id, 8);
    // Changing the copy's inner list is the real test: with a shared slot the original's list
    // would grow as well.
    copy->slot->levels.push_back(3);
    EXPECT_TRUE(original->slot->levels.empty());

    // A null pointer is a valid input and gives null back, while the pointers inside a record are
    // copied along with it.
    EXPECT_EQ(ObjTools::DeepCopy(std::shared_ptr<Plot>()), nullptr) << "nothing stays nothing";
    EXPECT_EQ(ObjTools::DeepCopy(std::vector<std::string>{"a", ""}), (std::vector<std::string>{"a", ""}));
    // The copy is not a plain copy of bytes: text that is not valid UTF-8 is an error. The space
    // after \xff also ends the escape, so the letters that follow stay text.
    EXPECT_THROW(ObjTools::DeepCopy(std::string("\xff not UTF-8")), engine::Error);
}

}  // namespace
