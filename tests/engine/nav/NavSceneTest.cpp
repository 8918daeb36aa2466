// Navigation in the scene: shapes declared by objects, movers walking their objects, rescans.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::NavArea;
using engine::Navigation;
using engine::NavMover;
using engine::NavObstacle;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

// A 20 x 10 field in cells of half a unit.
class NavSceneTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs after the base fixture's set-up. Shapes that a test makes later count only once it
        // calls Rescan().
        Nav().Configure({0, 0}, 0.5f, 40, 20);
    }
    static Navigation& Nav() { return Navigation::Current(); }

    // Serves NavArea and NavObstacle alike, as it needs only their `size` and `part` fields. The
    // object's position is the centre and `size` the full extent, so {10, 5} with {20, 10} covers
    // x 0 to 20 and y 0 to 10. Callers may drop the returned Ref: several tests do, and the shape
    // still counts in the next rescan.
    template <typename Shape>
    static Ref<GameObject> MakeShape(const std::string& name, Vec2 centre, Vec2 size, std::string part = {}) {
        Ref<GameObject> o = GameObject::Create(name);
        o->transform().SetPosition({centre.x, centre.y, 0});
        auto& shape = o->AddComponent<Shape>();
        shape.size = size;
        shape.part = std::move(part);
        return o;
    }
    // Puts the object at z 3, while paths are flat, so that a test can see whether walking leaves
    // z alone. The local Ref ends here, so callers rely on the scene to keep the object and the
    // returned component alive.
    static NavMover& MakeMover(Vec2 at, Vec2 to, float speed = 4) {
        Ref<GameObject> o = GameObject::Create("walker");
        o->transform().SetPosition({at.x, at.y, 3});
        auto& mover = o->AddComponent<NavMover>();
        mover.SetSpeed(speed);
        mover.SetDestination(to);
        return mover;
    }
    // Steps frames until the mover arrives (at most `limit`), recording where its object stood.
    std::vector<Vec3> Walk(NavMover& mover, int limit = 600) {
        std::vector<Vec3> trail;
        // The limit makes a mover that never arrives fail its test instead of hanging it. A mover
        // that has arrived already gives an empty trail, so callers check before they use
        // trail.back().
        for (int i = 0; i < limit && !mover.Arrived(); ++i) {
            StepFrames(1);
            trail.push_back(mover.transform().Position());
        }
        return trail;
    }
};

TEST_F(NavSceneTest, AMoverWalksRoundAnObstacleAddedBeforeARescan) {
    MakeShape<NavArea>("ground", {10, 5}, {20, 10});
    // A wall across the field with a gap at the top (y 8 to 10).
    MakeShape<NavObstacle>("wall", {10, 4}, {1, 8});
    Nav().Rescan();
    NavMover& mover = MakeMover({2, 2}, {18, 2});
    std::vector<Vec3> trail = Walk(mover);

    ASSERT_TRUE(mover.Arrived());
    EXPECT_NEAR(trail.back().x, 18, 1e-4);
    EXPECT_NEAR(trail.back().y, 2, 1e-4);
    EXPECT_EQ(trail.back().z, 3) << "z is the object's own";
    float highest = 0;
    for (const Vec3& p : trail) {
        highest = std::max(highest, p.y);
        // The wall is 1 wide and 8 high around (10, 4), which gives x 9.5 to 10.5 and y 0 to 8.
        // The comparisons are strict, so walking along its edge is allowed.
        EXPECT_FALSE(p.x > 9.5f && p.x < 10.5f && p.y < 8) << "through the wall at " << p.x << ", " << p.y;
    }
    EXPECT_GE(highest, 8.0f) << "it went round through the gap";
}

// Ground in two halves with a bridge between them that opens after the first rescan, in each
// of the ways a map opens a part.
struct Opening {
    const char* name;
    // `close` runs before the first rescan and `open` before the second. Both get the bridge
    // object, which a way that works by part name can ignore.
    std::function<void(GameObject&bridge)> close, open;
};

class NavOpeningTest : public NavSceneTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(NavOpeningTest, AMoverWalksStraightThroughAnAreaOpenedByARescan) {
    // The halves cover x 0 to 9 and x 11 to 20, so only the bridge, x 9 to 11 and y 4 to 6, joins
    // them. The walk at y 5 runs through its middle.
    MakeShape<NavArea>("left", {4.5f, 5}, {9, 10});
    MakeShape<NavArea>("right", {15.5f, 5}, {9, 10});
    Ref<GameObject> bridge = MakeShape<NavArea>("bridge", {10, 5}, {2, 2}, "bridge");
    GetParam().close(*bridge);
    Nav().Rescan();
    NavMover& mover = MakeMover({2, 5}, {18, 5});
    StepFrames(30);
    EXPECT_FALSE(mover.HasPath());
    EXPECT_EQ(mover.Direction(), (Vec2{0, 0})) << "no path: it stays and says so";
    EXPECT_EQ(mover.transform().Position().XY(), (Vec2{2, 5}));

    GetParam().open(*bridge);
    // The mover is not given its destination again: this rescan alone has to make it search once
    // more.
    Nav().Rescan();
    std::vector<Vec3> trail = Walk(mover);
    ASSERT_TRUE(mover.Arrived());
    for (const Vec3& p : trail)
        EXPECT_NEAR(p.y, 5, 1e-4) << "straight across, at x " << p.x;
    EXPECT_NEAR(trail.back().x, 18, 1e-4);
}

// The last argument turns Opening::name into the end of the test name, so the names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ways, NavOpeningTest,
    ::testing::Values(Opening{"ShownArea", [](GameObject& b) { b.SetActive(false); },
                              [](GameObject& b) { b.SetActive(true); }},
                      Opening{"NamedPart",
                              [](GameObject&) { Navigation::Current().SetPartOpen("bridge", false); },
                              [](GameObject&) { Navigation::Current().SetPartOpen("bridge", true); }},
                      Opening{"RemovedCover",
                              [](GameObject& b) {
                                  // The cover is a child of the bridge, sits at its centre and has
                                  // the same 2 x 2 size, so it blocks the whole bridge. It is the
                                  // only child, which is why opening can destroy Child(0), and at
                                  // once, before the rescan that follows.
                                  auto& cover = GameObject::Create("cover", &b)->AddComponent<NavObstacle>();
                                  cover.size = {2, 2};
                              },
                              [](GameObject& b) { GameObject::DestroyImmediate(b.Child(0)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavSceneTest, AMoverWhoseObjectIsDestroyedMidWalkLeavesNothingBehind) {
    MakeShape<NavArea>("ground", {10, 5}, {20, 10});
    Nav().Rescan();
    NavMover& first = MakeMover({1, 1}, {19, 9});
    NavMover& second = MakeMover({1, 9}, {19, 1});
    StepFrames(20);
    // Makes sure both agents were there, or the zero counts below would prove nothing.
    ASSERT_EQ(Nav().World()->AgentCount(), 2);
    // Taken while the object is alive, so that the Ref can be seen to turn false once the object
    // is gone.
    Ref<GameObject> gone(&first.gameObject());
    // One mover goes by Destroy and the other by DestroyImmediate, so both ways of removal have to
    // clear the mover and its agent.
    GameObject::Destroy(gone.Get());
    GameObject::DestroyImmediate(&second.gameObject());
    StepFrames(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Nav().MoverCount(), 0);
    EXPECT_EQ(Nav().World()->AgentCount(), 0);
    Nav().Rescan();  // a rescan after they went touches nothing of theirs
    StepFrames(2);
}

TEST_F(NavSceneTest, ATargetOffTheGroundEndsAtTheNearestWalkablePoint) {
    MakeShape<NavArea>("ground", {5, 5}, {10, 10});
    MakeShape<NavObstacle>("rock", {5, 5}, {2, 2});
    Nav().Rescan();
    // The path ends in the walkable cell nearest to the target, at its point nearest to it.
    struct Case {
        Vec2 to;
        // The straight distance left between the end of the walk and the target: 15 - 10 = 5 for
        // the first case. The rock spans 4 to 6, so its centre is 1 from the edge.
        float short_by;
    } cases[] = {
        {{15, 5}, 5},  // beyond the ground: at its edge, x 10
        {{5, 5}, 1},   // inside the rock: at the rock's edge
    };
    for (const Case& c : cases) {
        NavMover& mover = MakeMover({1, 5}, c.to);
        Walk(mover);
        // Arrived() tells that the path has been walked to its end, even where that end is short
        // of the target.
        EXPECT_TRUE(mover.Arrived()) << c.to.x;
        const Vec2 at = mover.transform().Position().XY();
        EXPECT_NEAR(Vec2::Distance(at, c.to), c.short_by, 0.01f) << c.to.x << ": " << at.x << ", " << at.y;
        GameObject::DestroyImmediate(&mover.gameObject());
    }
}

TEST_F(NavSceneTest, MoversStandStillWithoutAGraph) {
    Ref<GameObject> o = GameObject::Create("x");
    NavMover& mover = o->AddComponent<NavMover>();
    mover.SetSpeed(3);
    mover.SetDestination({5, 5});
    // The destination was set before this call, so the mover has to cope with a graph replaced
    // under it.
    Nav().Configure({0, 0}, 0.5f, 40, 20);  // a new graph, empty until a rescan
    StepFrames(10);
    EXPECT_FALSE(mover.HasPath());
    EXPECT_EQ(mover.Direction(), (Vec2{0, 0}));
    EXPECT_EQ(o->transform().Position(), (Vec3{0, 0, 0}));
    MakeShape<NavArea>("ground", {10, 5}, {20, 10});
    Nav().Rescan();
    Walk(mover);
    EXPECT_TRUE(mover.Arrived()) << "it searched again once the graph opened";
}

TEST_F(NavSceneTest, TheGameMovingTheObjectIsTakenUpAndTheMoverFollowsATarget) {
    MakeShape<NavArea>("ground", {10, 5}, {20, 10});
    Nav().Rescan();
    Ref<GameObject> flag = GameObject::Create("flag");
    flag->transform().SetPosition({15, 5, 0});
    // The destination (0, 0) is only a placeholder, as SetTarget() on the next line takes its
    // place.
    NavMover& mover = MakeMover({1, 5}, {0, 0});
    mover.SetTarget(flag);
    StepFrames(5);
    // Written while the mover is under way: it has to go on from x 12 and not pull the object back
    // to its old course.
    mover.transform().SetPosition({12, 5, 3});  // placed by the game
    Walk(mover);
    EXPECT_NEAR(mover.transform().Position().x, 15, 1e-3);
    flag->transform().SetPosition({15, 8, 0});
    // This frame lets the mover see the flag at y 8 before the flag is destroyed. Without it the
    // last known place would still be y 5.
    StepFrames(1);
    GameObject::DestroyImmediate(flag.Get());  // gone: it walks to the last place it had
    StepFrames(120);
    EXPECT_NEAR(mover.transform().Position().y, 8, 1e-3);
}

TEST_F(NavSceneTest, TemplatesDeclareShapesAndABadShapeIsLeftOutWithItsPath) {
    // Must come before Build(), which finds the components by the type names in the JSON.
    engine::RegisterEngineComponents();
    // Child positions are relative to Map at (10, 5), so Pig starts at (2, 5), and Lock blocks x
    // 9.5 to 10.5 over the full height. Odd has two points, too few to enclose an area.
    const auto json = engine::TemplateJson::parse(R"({"objects": [{"name": "Map", "position": [10, 5, 0],
        "components": [{"type": "NavArea", "size": [20, 10]}],
        "children": [
          {"name": "Lock", "components": [{"type": "NavObstacle", "size": [1, 10], "part": "lock"},
                                          {"type": "NavPart", "part": "lock", "open": true}]},
          {"name": "Odd", "components": [{"type": "NavObstacle", "points": [[0, 0], [1, 1]]}]},
          {"name": "Pig", "position": [-8, 0, 0], "components": [{"type": "NavMover", "speed": 5}]}]}]})");
    auto roots = engine::SceneLoader::Build(json, "map.json");
    Nav().Rescan();
    EXPECT_TRUE(Logs().Contains("NavObstacle on Map/Odd left out of the graph")) << ErrorText();
    auto* mover = roots[0]->FindChild("Pig")->GetComponent<NavMover>();
    ASSERT_NE(mover, nullptr);
    mover->SetDestination({18, 5});
    StepFrames(60);
    EXPECT_FALSE(mover->HasPath()) << "the lock splits the map";
    // The part belongs to an obstacle, so closing it takes the obstacle away and clears the route,
    // the reverse of closing an area's part.
    Nav().SetPartOpen("lock", false);
    Nav().Rescan();
    Walk(*mover);
    EXPECT_TRUE(mover->Arrived());
    EXPECT_NEAR(mover->Speed(), 5, 1e-6);
}

}  // namespace
