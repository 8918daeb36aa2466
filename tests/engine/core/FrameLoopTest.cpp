// The frame loop's fixed places: late-update order, the after-update step, delayed destruction,
// timed calls by name, focus and pause, placing a template before it wakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The shared record of calls that the tests compare as a whole. It outlives a single test, so
// SetUp empties it.
std::vector<std::string> g_calls;

// Records its late updates under its name, in the order its class asks for.
template <int Order>
struct Late : Component {
    std::string name;
    // The order is a template argument, so a different order makes a different component class.
    int LateUpdateOrder() const override { return Order; }
    void LateUpdate() override { g_calls.push_back(name); }
};

// Keeps one word per message, so that a test can check both which messages came and in what order.
struct Listener : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

// An empty component: timed calls belong to a component, and the tests need one to own them.
struct Host : Component {};

// Remembers where its object stood when it woke.
Vec3 g_awake_at, g_enable_at;
// Awake and OnEnable are noted apart, because both must already see the final position.
struct WhereAmI : Component {
    void Awake() override { g_awake_at = transform().Position(); }
    void OnEnable() override { g_enable_at = transform().Position(); }
};

class FrameLoopTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    template <typename T>
    static T& Make(const std::string& name) {
        auto& c = GameObject::Create(name)->AddComponent<T>();
        // Types without a name member, such as Host, are left alone. The name is set after
        // AddComponent returns, so Awake on an active object cannot see it.
        if constexpr (requires { c.name; }) c.name = name;
        return c;
    }
};

TEST_F(FrameLoopTest, LateUpdatesRunByOrderThenByCreation) {
    // Made in an order that differs from the one they run in.
    Make<Late<Component::kLateOrderCameraFollow>>("follow");
    Make<Late<Component::kLateOrderDefault>>("game1");
    Make<Late<Component::kLateOrderCameraInput>>("drag");
    Make<Late<Component::kLateOrderGestures>>("gesture");
    Make<Late<Component::kLateOrderDefault>>("game2");
    StepFrames(1);
    // Drops the record of the first frame, so the comparison covers exactly one frame.
    g_calls.clear();
    StepFrames(1);
    // Lower orders run first. The two components with the default order keep the order they were
    // made in, game1 before game2.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gesture", "drag", "game1", "game2", "follow"}));

    // One destroyed during the late updates is skipped, and one made then joins in order.
    struct Destroyer : Component {
        Ref<GameObject> victim;
        // One less than the camera input order puts this before "drag" and "game1", so the victim
        // is destroyed while its own late update is still to come.
        int LateUpdateOrder() const override { return kLateOrderCameraInput - 1; }
        void LateUpdate() override {
            GameObject::DestroyImmediate(victim.Get());
            // The late update runs again in later frames, and this keeps it from making a second
            // object.
            if (made) return;
            made = true;
            GameObject::Create("late-made")->AddComponent<Late<kLateOrderGestures>>().name = "late-made";
        }
        bool made = false;
    };
    auto& d = Make<Destroyer>("destroyer");
    // The victim is filled in after the component was added but before the next frame, in time for
    // the first late update.
    d.victim = engine().Find("game1");
    StepFrames(2);
    g_calls.clear();
    StepFrames(1);
    // game1 is gone. The new object shares its order with "gesture" and was made later, so it
    // comes right after it and still before "drag".
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gesture", "late-made", "drag", "game2", "follow"}));
}

TEST_F(FrameLoopTest, AfterUpdateWorkSitsBetweenUpdateAndTheRoutines) {
    struct Probe : Component {
        void Update() override { g_calls.push_back("update"); }
        void LateUpdate() override { g_calls.push_back("late"); }
    };
    Make<Probe>("probe");
    engine().AddAfterUpdateHook([] { g_calls.push_back("after-update"); });
    // A delay of 0 does not call at once; the call waits for the next frame and takes its turn
    // between the hook and the late updates.
    Make<Host>("h").Invoke([] { g_calls.push_back("invoke"); }, 0);
    StepFrames(1);
    g_calls.clear();
    // The call on "h" was used up in the first frame, so a new one is needed. The hook stays
    // registered and runs again by itself.
    Make<Host>("h2").Invoke([] { g_calls.push_back("invoke"); }, 0);
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update", "after-update", "invoke", "late"}));
}

TEST_F(FrameLoopTest, AnObjectDestroyedAfterADelayGoesAtTheEndOfThatFrame) {
    Ref<GameObject> soon = GameObject::Create("soon");
    Ref<GameObject> never = GameObject::Create("never");
    GameObject::Destroy(soon.Get(), 0.5);
    GameObject::Destroy(never.Get(), 0.5);
    // This object now has a delayed destruction pending but no longer exists when the time comes,
    // which must pass without trouble.
    GameObject::DestroyImmediate(never.Get());  // gone before: nothing more happens
    StepSeconds(0.45);
    EXPECT_TRUE(soon);
    engine().SetTimeScale(0);
    StepSeconds(1);
    EXPECT_TRUE(soon) << "the delay is game time";
    engine().SetTimeScale(1);
    // Game time has stood at 0.45 s through the second at scale 0. These 0.06 s take it to 0.51 s,
    // past the delay.
    StepSeconds(0.06);
    EXPECT_FALSE(soon);

    auto& c = Make<Host>("holder");
    // Given a component, Destroy removes just that one: the object "holder" is still found
    // afterwards, without its Host.
    GameObject::Destroy(&c, 0.1);
    StepSeconds(0.12);
    EXPECT_EQ(engine().Find("holder")->GetComponent<Host>(), nullptr);
}

TEST_F(FrameLoopTest, ACallCancelledByNameNeverFires) {
    Host& h = Make<Host>("h");
    std::vector<std::string> fired;
    h.Invoke(
        "Close", [&] { fired.push_back("Close"); }, 0.5);
    // Two calls share the name "Sound", one repeating and one single, to show that cancelling by
    // name takes both.
    h.InvokeRepeating(
        "Sound", [&] { fired.push_back("Sound"); }, 0.2, 1);
    h.Invoke(
        "Sound", [&] { fired.push_back("Sound once"); }, 0.3);
    h.Invoke([&] { fired.push_back("unnamed"); }, 0.4);
    EXPECT_TRUE(h.IsInvoking("Sound"));
    // Cancelled at 0.1 s, before the earlier of the two is due at 0.2 s.
    StepSeconds(0.1);
    h.CancelInvoke("Sound");
    EXPECT_FALSE(h.IsInvoking("Sound"));
    EXPECT_TRUE(h.IsInvoking("Close"));
    StepSeconds(2);
    // The calls left fire by due time and not in the order they were made: 0.4 s comes before 0.5
    // s.
    EXPECT_EQ(fired, (std::vector<std::string>{"unnamed", "Close"}));
    EXPECT_FALSE(h.IsInvoking("Close")) << "a call that fired is no longer pending";
}

TEST_F(FrameLoopTest, FocusAndPauseReachActiveEnabledComponents) {
    Listener& on = Make<Listener>("on");
    Listener& off = Make<Listener>("off");
    // One listener sits on an inactive object and the other is itself disabled; either is enough
    // to miss the messages.
    off.gameObject().SetActive(false);
    Listener& disabled = Make<Listener>("disabled");
    disabled.SetEnabled(false);
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    engine().SendApplicationFocus(true);
    EXPECT_EQ(on.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(off.seen.empty());
    EXPECT_TRUE(disabled.seen.empty());
    // The engine keeps the last state sent, so after the closing pair it has focus again and is
    // not paused.
    EXPECT_TRUE(engine().HasFocus());
    EXPECT_FALSE(engine().IsPaused());
}

TEST_F(FrameLoopTest, ChildrenWhoseNameContainsAText) {
    Ref<GameObject> room = GameObject::Create("room");
    for (const char* n : {"restaurant_1", "table", "restaurant_2", "restaurantless"})
        GameObject::Create(n, room.Get());
    // Placed under "table", whose own name does not match, to check that the deep search goes on
    // below an object it does not list.
    GameObject::Create("restaurant_deep", room->Child(1));
    // "restaurant_2" is switched off and is still expected in both lists: this search includes
    // inactive children.
    room->Child(2)->SetActive(false);
    auto names = [](const std::vector<GameObject*>& list) {
        std::vector<std::string> out;
        for (auto* o : list)
            out.push_back(o->Name());
        return out;
    };
    EXPECT_EQ(names(room->ChildrenNameContaining("restaurant")),
              (std::vector<std::string>{"restaurant_1", "restaurant_2", "restaurantless"}));
    // The deep search finishes one child's branch before the next child, so "restaurant_deep"
    // appears where "table" stands.
    EXPECT_EQ(
        names(room->ChildrenNameContaining("restaurant", true)),
        (std::vector<std::string>{"restaurant_1", "restaurant_deep", "restaurant_2", "restaurantless"}));
    EXPECT_TRUE(room->ChildrenNameContaining("Restaurant").empty()) << "case counts";
}

TEST_F(FrameLoopTest, ATemplatePlacedAtAPositionWakesThere) {
    // The template names its component by text, so the type has to be registered before the
    // template is instantiated.
    engine::ComponentRegistry::Register<WhereAmI>("WhereAmI");
    engine().SetAssetRoot(DataDir() / "assets");
    auto file = DataDir() / "assets" / "templates" / "pig.json";
    // An output stream does not create folders, so they must exist first.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when the template is loaded.
    std::ofstream(file) << R"({"objects": [{"name": "Pig", "components": [{"type": "WhereAmI"}]}]})";
    Ref<GameObject> parent = GameObject::Create("pigs");
    parent->transform().SetPosition({1, 1, 0});
    // The position is a world position even though a parent is given: (4, 5) under a parent at (1,
    // 1) leaves (3, 4) as the local position. Awake and OnEnable must see it already, so the
    // object cannot be placed after it wakes.
    Ref<GameObject> pig = engine::Templates::Instantiate("pig", Vec3{4, 5, 0}, parent.Get());
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->Parent(), parent.Get());
    EXPECT_EQ(g_awake_at, (Vec3{4, 5, 0}));
    EXPECT_EQ(g_enable_at, (Vec3{4, 5, 0}));
    EXPECT_EQ(pig->transform().LocalPosition(), (Vec3{3, 4, 0}));
}

TEST_F(FrameLoopTest, FrameRateAndVSyncAreSettingsOfTheApplication) {
    EXPECT_EQ(engine::Application::TargetFrameRate(), 0);
    EXPECT_TRUE(engine::Application::VSync());
    // Set through the static functions and read through the engine, which shows that both reach
    // the same settings.
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSync(false);
    EXPECT_EQ(engine().TargetFrameRate(), 60);
    EXPECT_FALSE(engine().VSync());
}

}  // namespace
