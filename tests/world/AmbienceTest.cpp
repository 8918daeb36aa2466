/*
 * Checks the world's ambience objects (day light, birds, clouds, the scrolling strip, the sprite
 * bar and the debug text) by running them in a stepped game and looking at the result. A typical
 * test builds an inactive root, sets the component's fields, activates it, and then steps seconds
 * or frames or broadcasts a notice. Time checks come in pairs just before and just after the
 * expected moment, so a change of a delay by a few tenths fails. Where places or speeds are drawn
 * at random, the seed is fixed before the objects are made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "framework/NoticeTool.h"
#include "state/DayModule.h"
#include "tables/NumValueData.h"
#include "tests/support/GameTest.h"
#include "world/Bird.h"
#include "world/BirdFly2.h"
#include "world/Cloud.h"
#include "world/CloudManager.h"
#include "world/DayLight.h"
#include "world/SomeText.h"
#include "world/SpriteSlider.h"
#include "world/TradeMap.h"

namespace {

using KoroFramework::NoticeTool;

class AmbienceTest : public snout::test::GameTest {
  protected:
    // The base fixture has to be up before the components are registered, and both are done before
    // a test body adds its first component.
    void SetUp() override {
        GameTest::SetUp();
        RegisterFrameworkComponents();
    }
    // Objects below `parent` that carry a T.
    template <typename T>
    static int CountBelow(const engine::GameObject& parent) {
        int n = 0;
        // Only direct children are visited, so a T on the parent itself or on a grandchild is not
        // counted.
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const engine::GameObject& child = *parent.Child(i);
            // An object marked for destruction can still be in the child list, so it is left out
            // here and counts as gone.
            if (!child.IsDestroying() && child.GetComponent<T>()) ++n;
        }
        return n;
    }
    // A spawner with the area (-2..2, -3..3), made inactive so its fields are set first.
    BirdFly2& MakeSpawner(int probability, int interval, bool withArea = true) {
        // The name is part of the contract: the error text checked for a spawner without its area
        // contains "Birds".
        engine::GameObject* root = engine::GameObject::Create("Birds").Get();
        root->SetActive(false);
        if (withArea) {
            const std::pair<const char*, engine::Vec3> points[] = {
                {"xMin", {-2, 0, 0}}, {"xMax", {2, 0, 0}}, {"yMin", {0, -3, 0}}, {"yMax", {0, 3, 0}}};
            for (const auto& [name, at] : points)
                engine::GameObject::Create(name, root)->transform().SetPosition(at);
        }
        BirdFly2& spawner = root->AddComponent<BirdFly2>();
        spawner.probability = probability;
        spawner.intervalTime = interval;
        spawner.timeUnit = 10;  // slow birds, so none leaves during the test
        // Activation comes last, after the four edge points and the numbers are in place, because
        // the spawner looks for its points by child name.
        root->SetActive(true);
        return spawner;
    }
};

TEST_F(AmbienceTest, TheDayLightShowsExactlyThePhaseOfTheDayClock) {
    engine::GameObject* root = engine::GameObject::Create("DayLight").Get();
    root->SetActive(false);
    DayLight& light = root->AddComponent<DayLight>();
    // The order of the names has to match the numeric values of the day type, since the phase is
    // used below as an index into this array.
    engine::GameObject* looks[4];
    const char* names[] = {"EarlyMorning", "DayTime", "Dusk", "Night"};
    for (int i = 0; i < 4; ++i)
        looks[i] = engine::GameObject::Create(names[i], root).Get();
    light.earlyMorning = engine::Ref<engine::GameObject>(looks[0]);
    light.dayTime = engine::Ref<engine::GameObject>(looks[1]);
    light.dusk = engine::Ref<engine::GameObject>(looks[2]);
    light.night = engine::Ref<engine::GameObject>(looks[3]);
    root->SetActive(true);

    auto& day = KoroGame::DayModule::Instance();
    const int length = NumValueData::GetData(NumValueData::NumValueEnum::OneDayTime)->Value;
    std::vector<int> seen(4, 0);
    // Samples the day in sixteenths, starting at second 1. With a length of 1600 the step is 100
    // and the seconds are 1, 101 and so on to 1501. The length must be at least 16, or the step
    // would be 0 and the loop would not end.
    for (int second = 1; second < length; second += length / 16) {
        day.daySecondNow = second;
        // Setting the second alone changes nothing on screen; the light follows on the RUN notice.
        NoticeTool::Broadcast(NoticeEnum::RUN);
        int shown = 0;
        for (auto* look : looks)
            shown += look->ActiveSelf() ? 1 : 0;
        // Counting first rules out two phases shown together, which the check of the right object
        // alone would miss.
        ASSERT_EQ(shown, 1) << "second " << second;
        const int phase = static_cast<int>(day.GetDayType());
        EXPECT_TRUE(looks[phase]->ActiveSelf()) << "second " << second;
        seen[static_cast<std::size_t>(phase)] = 1;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1})) << "the day passes through every phase";

    // An absent phase object is skipped: at night with no night object the others hide.
    day.daySecondNow = 1;
    // Shows an early phase first, so that the later call has something to hide.
    light.Apply();
    // Clears only the light's own reference. The night object still exists and is still checked
    // through looks[3].
    light.night.Reset();
    day.daySecondNow = length - 1;
    light.Apply();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(looks[i]->ActiveSelf()) << names[i];
}

TEST_F(AmbienceTest, ASpawnerOfProbability100SpawnsOnEveryTryAndOf0Never) {
    // A fixed draw of places and speeds, so no bird happens to reach the bounds during the count.
    engine::Random::Seed(5);
    BirdFly2& always = MakeSpawner(100, 3);
    BirdFly2& never = MakeSpawner(0, 3);
    // With an interval of 3 the tries fall at 2, 5, 8 and 11 s. The checks below stand at 1.9,
    // 2.1, 5.1 and 11.1 s, which gives 0, 1, 2 and 4 birds.
    StepSeconds(1.9);
    EXPECT_EQ(CountBelow<Bird>(always.gameObject()), 0) << "the first try is 2 s after the start";
    StepSeconds(0.2);
    EXPECT_EQ(CountBelow<Bird>(always.gameObject()), 1);
    StepSeconds(3);
    EXPECT_EQ(CountBelow<Bird>(always.gameObject()), 2);
    StepSeconds(6);
    EXPECT_EQ(CountBelow<Bird>(always.gameObject()), 4);
    EXPECT_EQ(CountBelow<Bird>(never.gameObject()), 0);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(AmbienceTest, ASpawnerWithoutItsAreaSaysWhichChildIsMissingAndSpawnsNothing) {
    BirdFly2& spawner = MakeSpawner(100, 1, false);
    // Four seconds reach past the first try at 2 s, so a spawner of probability 100 would have
    // made birds by now if it were ready.
    StepSeconds(4);
    EXPECT_FALSE(spawner.Ready());
    EXPECT_EQ(CountBelow<Bird>(spawner.gameObject()), 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "BirdFly2: Birds has no \"xMin\"; no birds spawn"));
}

TEST_F(AmbienceTest, ABirdOnTheBoundsLeavesOnlyOnceItsChecksStart) {
    engine::GameObject* bird = engine::GameObject::Create("bird").Get();
    bird->transform().SetPosition({2, 0, 0});  // on the right edge of the area
    bird->AddComponent<Bird>().SetArea(-2, 2, -3, 3);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> held(bird);
    StepSeconds(1.9);
    EXPECT_TRUE(held);
    StepSeconds(0.2);
    EXPECT_FALSE(held);
    // Inside the shrunk area it stays.
    engine::GameObject* inside = engine::GameObject::Create("inside").Get();
    // Just inside both upper edges, 1.9 of 2 and 2.9 of 3, and watched for 3 s, which is past the
    // moment the first bird left.
    inside->transform().SetPosition({1.9f, 2.9f, 0});
    inside->AddComponent<Bird>().SetArea(-2, 2, -3, 3);
    engine::Ref<engine::GameObject> kept(inside);
    StepSeconds(3);
    EXPECT_TRUE(kept);
}

TEST_F(AmbienceTest, CloudsStartInTheBandDriftToTheFartherEdgeAndKeepComing) {
    // A fixed draw: a cloud placed a hair from the middle could cross it in the first frames and
    // then look as if it headed for the nearer edge.
    engine::Random::Seed(7);
    engine::GameObject* root = engine::GameObject::Create("ScenesCloud").Get();
    root->SetActive(false);
    CloudManager& clouds = root->AddComponent<CloudManager>();
    clouds.clouds = {"Prefabs/Cloud/Cloud_0", "Prefabs/Cloud/Cloud_1"};
    clouds.x_Min = -5;
    clouds.x_Max = 5;
    clouds.y_Min = 0;
    clouds.y_Max = 2;
    clouds.time_Min = 4;
    clouds.time_Max = 5;
    // Equal bounds leave nothing to draw, so a new cloud comes exactly once a second and the
    // counts below can be exact.
    clouds.interval_Min = 1;
    clouds.interval_Max = 1;
    clouds.count_Start = 6;
    root->SetActive(true);
    StepFrames(2);
    ASSERT_EQ(CountBelow<Cloud>(*root), 6);
    for (int i = 0; i < root->ChildCount(); ++i) {
        const engine::GameObject& c = *root->Child(i);
        const engine::Vec3 p = c.transform().Position();
        EXPECT_TRUE(p.x >= -5 && p.x <= 5 && p.y >= 0 && p.y <= 2);
        // A cloud at x = 1 has 6 units to the left edge and 4 to the right, so it must head for
        // -5.
        const float target = c.GetComponent<Cloud>()->targetX;
        EXPECT_FLOAT_EQ(target, p.x > 0 ? -5.0f : 5.0f) << "the farther edge";
    }
    // Together with the two frames before, this is about 1.08 s: past the first interval and well
    // short of the second.
    StepSeconds(1.05);
    EXPECT_EQ(CountBelow<Cloud>(*root), 7) << "one more after the interval";
    // Every start cloud has crossed within time_Max and is gone; new ones keep entering.
    StepSeconds(5.5);
    int startClouds = 0;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (auto* c = root->Child(i)->GetComponent<Cloud>();
            c && c->isStart && !root->Child(i)->IsDestroying())
            ++startClouds;
    EXPECT_EQ(startClouds, 0);
    // About 6.6 s have passed. Clouds that entered at 3, 4, 5 and 6 s are younger than the
    // shortest crossing of 4 s, so at least these four must still be there.
    EXPECT_GE(CountBelow<Cloud>(*root), 4);
}

TEST_F(AmbienceTest, TheScrollingStripMovesAFixedStepPerFrameAndWraps) {
    engine::GameObject* strip = engine::GameObject::Create("strip").Get();
    // The width sets the wrap: the strip goes back at minus twice its width, here -200, and
    // continues from +100.
    engine::RectTransform::Of(*strip).SetSize({100, 20});
    strip->AddComponent<TradeMap>();
    StepFrames(10);
    EXPECT_FLOAT_EQ(strip->transform().LocalPosition().x, -10);
    // Frame 200 in total. One unit per frame would give -200, but the jump happens in that same
    // frame, so -200 is not seen.
    StepFrames(190);
    EXPECT_FLOAT_EQ(strip->transform().LocalPosition().x, 100) << "at -200 it jumps to its width";
    StepFrames(1);
    EXPECT_FLOAT_EQ(strip->transform().LocalPosition().x, 99);
}

TEST_F(AmbienceTest, TheSpriteBarFillsFromTheLeft) {
    engine::GameObject* bar = engine::GameObject::Create("bar").Get();
    bar->SetActive(false);
    engine::GameObject* fill = engine::GameObject::Create("yellow", bar).Get();
    auto* sprite = &fill->AddComponent<engine::SpriteRenderer>();
    sprite->size = {2, 0.4f};
    SpriteSlider& slider = bar->AddComponent<SpriteSlider>();
    slider.yellow = engine::Ref<engine::SpriteRenderer>(sprite);
    bar->SetActive(true);
    slider.SetSlider(0.25f);
    EXPECT_FLOAT_EQ(sprite->size.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->size.y, 0.4f);
    // The full bar of width 2 spans -1 to 1. A quarter is 0.5 wide, and its centre must move by
    // (0.5 - 2) / 2 = -0.75 so that it spans -1 to -0.5 and keeps its left edge.
    EXPECT_FLOAT_EQ(fill->transform().LocalPosition().x, -0.75f);
}

TEST_F(AmbienceTest, TheDebugTextShowsWhatTheNoticeCarriesForThreeSeconds) {
    engine::GameObject* root = engine::GameObject::Create("SomeText").Get();
    root->SetActive(false);
    engine::GameObject* label = engine::GameObject::Create("Text", root).Get();
    auto* text = &label->AddComponent<engine::Text>();
    // The label starts hidden while its root is active, so seeing it later proves that the notice
    // switched it on.
    label->SetActive(false);
    root->AddComponent<SomeText>().someText = engine::Ref<engine::Text>(text);
    root->SetActive(true);
    NoticeTool::Broadcast(NoticeEnum::DEBUGSOMETEXT, engine::Args{engine::Box(2.5f)});
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(text->text, "2.5");
    // Still shown at 2.9 s and hidden at 3.1 s, which brackets the three seconds.
    StepSeconds(2.9);
    EXPECT_TRUE(label->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(label->ActiveSelf());
}

}  // namespace
