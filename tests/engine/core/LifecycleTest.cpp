/*
 * Tests the life of objects and components: when each callback runs, what destruction takes with
 * it, and how objects are found and given new parents. Recorder components append their callbacks
 * to one global list, and most tests step some frames and compare that list with the expected
 * sequence. Waking and enabling happen directly inside AddComponent or SetActive, while Start and
 * the updates wait for a frame. Near the end, components that destroy or create others from inside
 * a callback check that the engine copes with changes while it walks its own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Shared by the tests of this file and emptied in SetUp. Several tests empty it again halfway, to
// look at one step alone.
std::vector<std::string> g_calls;

class Recorder : public engine::Component {
  public:
    // Put in front of each record. The default "r" marks callbacks that ran before a test gave the
    // component its own tag.
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    Recorder& Add(GameObject& o, std::string tag) {
        // Recorded before the component exists, to show whether Awake runs inside this function or
        // later. On an active object Awake and OnEnable are recorded as "r", since the tag is not
        // set yet.
        g_calls.push_back("add " + tag);
        auto& r = o.AddComponent<Recorder>();
        r.tag = tag;  // set after Awake, as a creator's own code runs
        return r;
    }
};

TEST_F(LifecycleTest, AwakeInsideAddAndStartAfterTheCreatorsCode) {
    auto o = GameObject::Create("o");
    o->AddComponent<Recorder>();
    // Stands for the code that follows AddComponent. Awake and OnEnable come before it, Start
    // after it in the next frame, so a creator can still fill in fields that Start reads.
    g_calls.push_back("creator continues");
    StepFrames(1);
    std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "creator continues",
                                         "r.Start", "r.Update",   "r.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto o = GameObject::Create("o");
    o->SetActive(false);
    Add(*o, "a");
    StepFrames(1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"add a"});
    // Awake has waited for this moment. By now the tag is set, so the records begin with "a" and
    // not with "r".
    o->SetActive(true);
    StepFrames(1);
    std::vector<std::string> expected = {"add a",   "a.Awake",  "a.OnEnable",
                                         "a.Start", "a.Update", "a.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationEnablesThem) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", parent.Get());
    Add(*parent, "p");
    Add(*child, "c");
    StepFrames(1);
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own switch is untouched; it is inactive just because its parent is. That is how
    // it comes back with the parent below.
    EXPECT_TRUE(child->ActiveSelf());
    g_calls.clear();
    StepFrames(1);
    EXPECT_TRUE(g_calls.empty()) << "no updates while inactive";
    parent->SetActive(true);
    // Enabling again runs OnEnable but not Awake, and the parent comes before its child.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsEmpty) {
    auto o = GameObject::Create("o");
    auto child = GameObject::Create("child", o.Get());
    Ref<Recorder> r = &Add(*o, "x");
    StepFrames(1);
    g_calls.clear();
    // The object is marked here and still gets its full update in the coming frame; OnDisable and
    // OnDestroy follow at the end of it.
    GameObject::Destroy(o.Get());
    EXPECT_TRUE(o) << "still there until the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(o);
    EXPECT_FALSE(child);
    EXPECT_FALSE(r);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Update", "x.LateUpdate", "x.OnDisable", "x.OnDestroy"}));
    // An empty Ref throws when it is used, instead of reaching into a component that is gone.
    EXPECT_THROW(r->tag, engine::Error);
}

TEST_F(LifecycleTest, DestroyImmediateRunsAtOnce) {
    auto o = GameObject::Create("o");
    Add(*o, "x");
    GameObject::DestroyImmediate(o.Get());
    EXPECT_FALSE(o);
    EXPECT_EQ(g_calls.back(), "x.OnDestroy");
    // No frame was stepped: the callbacks have run, the Ref is empty and the engine has dropped
    // the root already.
    EXPECT_TRUE(engine().Roots().empty());
}

TEST_F(LifecycleTest, FindAndChildLookups) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", root.Get());
    auto b = GameObject::Create("b", root.Get());
    // Two objects are called "target": this one two levels down in b, and the next one directly
    // below the root.
    auto deep = GameObject::Create("target", GameObject::Create("inner", b.Get()).Get());
    auto direct = GameObject::Create("target", root.Get());
    EXPECT_EQ(root->ChildByName("b/inner/target"), deep.Get());
    EXPECT_EQ(root->Child(1), b.Get());
    // An index past the last child gives null and no exception.
    EXPECT_EQ(root->Child(9), nullptr);
    // Depth-first search prefers a direct child over a deeper match.
    EXPECT_EQ(root->FindChild("target"), direct.Get());
    GameObject::DestroyImmediate(direct.Get());
    EXPECT_EQ(root->FindChild("target"), deep.Get());
    EXPECT_EQ(engine().Find("inner"), deep->Parent());
    // Switching off b hides what is below it too: "inner" is active itself but not in the
    // hierarchy.
    b->SetActive(false);
    EXPECT_EQ(engine().Find("inner"), nullptr) << "find sees active objects only";
    EXPECT_EQ(engine().Find("root/a"), a.Get());
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
    auto keep = GameObject::Create("keep");
    keep->DontDestroyOnLoad();
    auto gone = GameObject::Create("gone");
    // The change waits for the next frame, so the code that asks for a new scene can still use its
    // objects until then.
    engine().LoadScene("next");
    EXPECT_TRUE(gone);
    StepFrames(1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(gone);
    EXPECT_EQ(engine().ActiveScene(), "next");
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
    auto a = GameObject::Create("a");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 1});
    auto b = GameObject::Create("b");
    b->transform().SetLocalPosition({4, 6, 0});
    b->SetParent(a.Get());
    EXPECT_TRUE(engine::ApproxEqual(b->transform().Position(), engine::Vec3{4, 6, 0}));
    // Relative to a parent at (10, 0) with scale 2, the world point (4, 6) becomes ((4 - 10) / 2,
    // 6 / 2) = (-3, 3).
    EXPECT_TRUE(engine::ApproxEqual(b->transform().LocalPosition(), engine::Vec3{-3, 3, 0}));
    // b is already below a, so this would close a circle of parents; the engine refuses it with an
    // exception.
    EXPECT_THROW(a->SetParent(b.Get()), engine::Error);
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw engine::Error("broken update"); }
    };
    auto o = GameObject::Create("o");
    o->AddComponent<Thrower>();
    // Added after the throwing component on the same object, so its update would be lost if the
    // exception ended the round of updates.
    Add(*o, "after");
    StepFrames(2);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "broken update"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "after.Update"), g_calls.end());
}

// A component that destroys another one of its object when it is enabled.
class Destroyer : public engine::Component {
  public:
    Ref<engine::Component> victim;
    void OnEnable() override {
        g_calls.push_back("d.OnEnable");
        // The test is needed because the Ref is empty when no victim was set or when it has been
        // destroyed before.
        if (victim) GameObject::DestroyImmediate(victim.Get());
    }
};

TEST_F(LifecycleTest, DestroyingAnEarlierComponentDuringActivationSkipsNoLaterOne) {
    auto o = GameObject::Create("o");
    // Kept inactive while it is put together, so that SetActive wakes the three components in one
    // pass.
    o->SetActive(false);
    auto& first = Add(*o, "a");
    auto& destroyer = o->AddComponent<Destroyer>();
    destroyer.victim = &first;
    Add(*o, "b");
    g_calls.clear();
    // The pass wakes and enables a, then the destroyer, which removes a from the very list being
    // walked. The rest of the list moves up by one place, and a walk that just counts on would
    // miss b; its two records at the end show that it was reached.
    o->SetActive(true);
    std::vector<std::string> expected = {"a.Awake",     "a.OnEnable", "d.OnEnable", "a.OnDisable",
                                         "a.OnDestroy", "b.Awake",    "b.OnEnable"};
    // The destroyer records no Awake, and a gets its OnDisable before its OnDestroy even when it
    // is destroyed from another component's callback.
    EXPECT_EQ(g_calls, expected);
}

// A component that makes a child with a recorder under another object when it is disabled.
class Maker : public engine::Component {
  public:
    Ref<GameObject> place;
    void OnDisable() override {
        // Without a place, or once the place is destroyed, nothing is made.
        if (!place) return;
        auto card = GameObject::Create("card", place.Get());
        // The tag comes after Awake and OnEnable, which are therefore recorded as "r", while the
        // later callbacks say "made".
        card->AddComponent<Recorder>().tag = "made";
    }
};

// An object a disable callback makes below an object being destroyed (a list filling itself
// again as its window closes) goes with it: its components are told and the engine forgets them.
TEST_F(LifecycleTest, AnObjectMadeBelowADestroyedObjectByItsCallbacksGoesWithIt) {
    auto window = GameObject::Create("window");
    auto list = GameObject::Create("list", window.Get());
    auto slot = GameObject::Create("slot", window.Get());
    // The slot was made after the list, so its callback adds the card under a sibling that stands
    // before it in the window.
    slot->AddComponent<Maker>().place = list;
    StepFrames(1);
    g_calls.clear();
    GameObject::Destroy(window.Get());
    StepFrames(2);
    EXPECT_FALSE(window);
    EXPECT_TRUE(engine().Roots().empty());
    // The card wakes during the destruction and is then disabled and destroyed with the rest. Had
    // it been left out, the last two records would be missing.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "made.OnDisable", "made.OnDestroy"}));
}

}  // namespace
