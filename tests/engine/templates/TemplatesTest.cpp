/*
 * Turns JSON templates into live objects under a canvas layer and checks the binding of fields,
 * the independence of copies and the refusal of bad input. The fixture registers a test component
 * and its enum first, since templates refer to both by name. Good templates come from the engine's
 * asset root, while bad ones are written by the test, which moves the root to its own folder.
 * Refusals are judged twice: by the message, and by the scene holding as many objects as before.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Ref;
using engine::Templates;
using engine::Vec2;
using engine::Vec3;

namespace {

enum class ListMode { Narrow, Wide };

// Stays -1 until Awake runs, so "never ran" can be told from 0, "ran with nothing bound".
int g_awake_buttons = -1;  // how many buttons were bound when Awake ran

// A target for binding whose fields cover a component reference, a list of them, an object
// reference, an asset path, an enum and a number.
class TestListWindow : public engine::Component {
  public:
    Ref<engine::Text> title;
    std::vector<Ref<engine::Button>> buttons;
    Ref<engine::Button> close_button;
    Ref<GameObject> rows;
    engine::AssetPath icon;
    ListMode mode = ListMode::Narrow;
    int count = 0;

  protected:
    // Counts at this moment and not later in the test, because a list filled after Awake would
    // look the same once Instantiate has returned.
    void Awake() override {
        g_awake_buttons = 0;
        for (auto& b : buttons)
            if (b) ++g_awake_buttons;
    }
};

class TemplatesTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterEngineComponents();
        engine::EnumNames::Register<ListMode>({{"Narrow", ListMode::Narrow}, {"Wide", ListMode::Wide}});
        // The JSON names are fixed here and need not match the members: "closeButton" fills
        // close_button. A key missing from this list is an unknown field, which is what the
        // misspelt "buttonz" runs into.
        engine::ComponentRegistry::Register<TestListWindow>(
            "TestListWindow", {engine::Field<TestListWindow>("title", &TestListWindow::title),
                               engine::Field<TestListWindow>("buttons", &TestListWindow::buttons),
                               engine::Field<TestListWindow>("closeButton", &TestListWindow::close_button),
                               engine::Field<TestListWindow>("rows", &TestListWindow::rows),
                               engine::Field<TestListWindow>("icon", &TestListWindow::icon),
                               engine::Field<TestListWindow>("mode", &TestListWindow::mode),
                               engine::Field<TestListWindow>("count", &TestListWindow::count)});
        // The counter is a global that outlives the fixture, so a value from an earlier test has
        // to be wiped.
        g_awake_buttons = -1;
        // These two names form the "Canvas/layer03/" prefix that the expected error messages
        // carry, so renaming either breaks those tests.
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        layer_ = GameObject::Create("layer03", canvas_.Get());
        // Gives the layer the canvas's full size, from which a window with stretched anchors takes
        // its own 1080 x 1920.
        engine::RectTransform::Of(*layer_).StretchToParent();
    }

    // Writes a template into a fresh asset root of this test.
    void WriteTemplate(const std::string& path, const std::string& json) {
        // The engine keeps this root after the call, so later template paths in the same test are
        // looked up here. A path "bad" becomes assets/templates/bad.json.
        engine().SetAssetRoot(DataDir() / "assets");
        auto file = DataDir() / "assets" / "templates" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // Counts the whole scene from its roots, inactive objects included, so a leftover that never
    // got attached to the layer would show up too. The explicit stack keeps the walk free of
    // recursion.
    int ObjectCount() const {
        int n = 0;
        std::vector<GameObject*> stack;
        for (auto& r : const_cast<TemplatesTest*>(this)->engine().Roots())
            stack.push_back(r.get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            ++n;
            for (int i = 0; i < o->ChildCount(); ++i)
                stack.push_back(o->Child(i));
        }
        return n;
    }

    Ref<GameObject> canvas_, layer_;
};

TEST_F(TemplatesTest, InstanceBindsChildReferencesListsAssetPathsAndEnums) {
    Ref<GameObject> window = Templates::Instantiate("test/list_window", layer_.Get());
    ASSERT_TRUE(window) << ErrorText();
    EXPECT_EQ(window->Parent(), layer_.Get());
    auto* list = window->GetComponent<TestListWindow>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g_awake_buttons, 3) << "references are bound before Awake";
    ASSERT_EQ(list->buttons.size(), 3u);
    // Compares addresses, not names: the reference must point at the very object inside this
    // window.
    EXPECT_EQ(&list->buttons[0]->gameObject(), window->ChildByName("Rows/Pig1"));
    EXPECT_EQ(&list->buttons[2]->gameObject(), window->ChildByName("Rows/Pig3"));
    EXPECT_FALSE(list->buttons[2]->interactable);
    EXPECT_EQ(&list->title->gameObject(), window->ChildByName("Header/Title"));
    EXPECT_EQ(&list->close_button->gameObject(), window->ChildByName("Header/Close"));
    EXPECT_EQ(list->rows.Get(), window->ChildByName("Rows"));
    EXPECT_EQ(list->icon.path, "ui/icons/pig");
    EXPECT_EQ(list->mode, ListMode::Wide);
    EXPECT_EQ(list->count, 3);

    // Placed as a template instance: local position zero and scale one, its own anchors kept.
    EXPECT_EQ(window->transform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(window->transform().LocalScale(), (Vec3{1, 1, 1}));
    auto& rect = *window->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Vec2{1, 1}));
    EXPECT_EQ(rect.Size(), (Vec2{1080, 1920}));
    EXPECT_TRUE(window->ActiveInHierarchy());
}

// Both copies hold the same names under the same parent, so a reference looked up from the layer
// or the scene could bind the second window to the first one's button. Each must resolve within
// its own instance.
TEST_F(TemplatesTest, TwoInstancesAreIndependentCopies) {
    auto a = Templates::Instantiate("test/list_window", layer_.Get());
    auto b = Templates::Instantiate("test/list_window", layer_.Get());
    ASSERT_TRUE(a && b);
    auto* la = a->GetComponent<TestListWindow>();
    auto* lb = b->GetComponent<TestListWindow>();
    EXPECT_EQ(&la->buttons[0]->gameObject(), a->ChildByName("Rows/Pig1"));
    EXPECT_EQ(&lb->buttons[0]->gameObject(), b->ChildByName("Rows/Pig1"));
    EXPECT_EQ(layer_->ChildCount(), 2);
}

// Shows both ways of failing on one template: Instantiate logs the error and returns an empty
// reference, InstantiateOrThrow throws. The field is found to be bad while the window is being
// made, so the counts prove that the partly built tree is taken down again.
TEST_F(TemplatesTest, MisspeltFieldIsRefusedNamingFileObjectAndFieldAndLeavesNothing) {
    int before = ObjectCount();
    Ref<GameObject> window = Templates::Instantiate("test/misspelt_field", layer_.Get());
    EXPECT_FALSE(window);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error,
                                "templates/test/misspelt_field.json: Canvas/layer03/ListWindow: "
                                "TestListWindow.buttonz: unknown field"))
        << ErrorText();
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_EQ(layer_->ChildCount(), 0);
    EXPECT_THROW(Templates::InstantiateOrThrow("test/misspelt_field", layer_.Get()), engine::Error);
}

// One row of the refusal table; name becomes the end of the test's name, and message is a fragment
// that the error text must contain.
struct RefusedCase {
    const char* name;
    const char* json;
    const char* message;
};

class TemplateRefusalTest : public TemplatesTest, public ::testing::WithParamInterface<RefusedCase> {};

// Uses the throwing call so that the message can be read from the exception itself and not
// searched for in the log.
TEST_P(TemplateRefusalTest, IsRefusedWithWhereAndWhy) {
    const RefusedCase& c = GetParam();
    WriteTemplate("bad", c.json);
    int before = ObjectCount();
    try {
        Templates::InstantiateOrThrow("bad", layer_.Get());
        // Records the failure without leaving the test, so the object count below is still
        // checked.
        ADD_FAILURE() << "accepted";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(ObjectCount(), before) << "nothing of a refused template stays";
}

// Several rows sit close to something valid. Object "C" exists but carries no button, and the
// message gives the list index, "buttons[0]". "../layer03" names the real parent of the new
// window, yet a reference may not climb out of its template. The names come from the last argument
// and must be unique and without spaces, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateRefusalTest,
    ::testing::Values(
        RefusedCase{"UnknownComponent", R"({"objects": [{"name": "W", "components": [{"type": "Buton"}]}]})",
                    "templates/bad.json: Canvas/layer03/W: Buton: unknown component"},
        RefusedCase{
            "DanglingReference",
            R"({"objects": [{"name": "W", "components": [{"type": "TestListWindow", "title": {"ref": "Nope"}}]}]})",
            "templates/bad.json: Canvas/layer03/W: TestListWindow.title: no object \"Nope\""},
        RefusedCase{
            "ReferenceToMissingComponent",
            R"({"objects": [{"name": "W", "components": [{"type": "TestListWindow", "buttons": [{"ref": "C"}]}],
                        "children": [{"name": "C"}]}]})",
            "TestListWindow.buttons[0]: object \"C\" has no"},
        RefusedCase{
            "WrongType",
            R"({"objects": [{"name": "W", "components": [{"type": "TestListWindow", "count": "three"}]}]})",
            "TestListWindow.count: expected a number"},
        RefusedCase{
            "UnknownEnumMember",
            R"({"objects": [{"name": "W", "components": [{"type": "TestListWindow", "mode": "Tall"}]}]})",
            "TestListWindow.mode: no enum member \"Tall\""},
        RefusedCase{
            "AssetPathLeavingTheRoot",
            R"({"objects": [{"name": "W", "components": [{"type": "Image", "sprite": "../../etc/passwd"}]}]})",
            "Image.sprite: asset path \"../../etc/passwd\" refused"},
        RefusedCase{
            "RelativeReferenceClimbingOut",
            R"({"objects": [{"name": "W", "components": [{"type": "TestListWindow", "rows": {"ref": "../layer03"}}]}]})",
            "no object \"../layer03\""},
        RefusedCase{"TwoRoots", R"({"objects": [{"name": "A"}, {"name": "B"}]})",
                    "exactly one root object, not 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tree nested so deep that building it would run out of stack is refused by a bound, in the
// JSON (20,000 levels) or in the objects (a tree just past the object bound).
TEST_F(TemplatesTest, TooDeepATreeIsRefusedByItsBound) {
    // Each level opens an object and its "children" array, and the second loop closes both, so one
    // level of objects costs two levels of JSON.
    auto nested = [](int levels) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < levels; ++i)
            text += R"({"name": "N", "children": [)";
        text += R"({"name": "Leaf"})";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        return text + "]}";
    };
    WriteTemplate("deep", nested(20000));
    EXPECT_FALSE(Templates::Instantiate("deep", layer_.Get()));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "deeper than 256 levels")) << ErrorText();

    // Chosen to pass the JSON bound and meet the object bound. With a maximum of 100 this makes
    // 105 levels, or 210 nested brackets, plus 2 around them and 1 for the leaf: 213, still below
    // 256.
    WriteTemplate("tall", nested(engine::SceneLoader::kMaxObjectDepth + 5));
    EXPECT_FALSE(Templates::Instantiate("tall", layer_.Get()));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "objects nest deeper than 100 levels"))
        << ErrorText();
    EXPECT_EQ(layer_->ChildCount(), 0);

    // A scene file is read through the same bounds.
    std::ofstream(DataDir() / "deep-scene.json") << nested(20000);
    // BuildFile reports the refusal by throwing, unlike Instantiate above, which logs it.
    EXPECT_THROW(engine::SceneLoader::BuildFile(DataDir() / "deep-scene.json", "scenes/deep.json"),
                 engine::Error);
}

// A missing file counts as a warning, not as an error like a malformed template. The second call
// still returns nothing but adds no second line to the log.
TEST_F(TemplatesTest, MissingTemplateYieldsNothingAndIsLoggedOncePerPath) {
    EXPECT_FALSE(Templates::Instantiate("test/no_such_window", layer_.Get()));
    EXPECT_FALSE(Templates::Instantiate("test/no_such_window", layer_.Get()));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(Logs().Contains("templates/test/no_such_window.json"));
    EXPECT_EQ(layer_->ChildCount(), 0);
}

TEST_F(TemplatesTest, InactiveRootIsBuiltAndStaysInactive) {
    WriteTemplate("hidden",
                  R"({"objects": [{"name": "H", "active": false, "components": [{"type": "Image"}]}]})");
    auto h = Templates::Instantiate("hidden", layer_.Get());
    ASSERT_TRUE(h) << ErrorText();
    // Asks for the object's own flag: its parents are active, so only the "active": false from the
    // template can turn it off.
    EXPECT_FALSE(h->ActiveSelf());
}

}  // namespace
