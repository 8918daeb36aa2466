/*
 * Tests clip playback on an object, the calls that a clip's events make to components, and the
 * reading of clip files. The fixture registers handlers by name, writes two clips into its own
 * asset root and loads them into an Animation player; the tests then step time and compare the
 * recorded calls. Handlers are found by component class and name, so one event can reach several
 * components of the same object. The later tests need no player: they sample a clip at chosen
 * times or parse its JSON directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "tests/engine/anim/AnimAssets.h"

using engine::Animation;
using engine::AnimationEvent;
using engine::AnimationEvents;
using engine::GameObject;

namespace {

// Receives the events of the clips below: records each call with the playing time.
struct Listener : engine::Component {
    // The calls in the order they came, which lets a test check order and number in one
    // comparison.
    std::vector<std::string> calls;
    // Keeps the event's text and its number cut to an int, so the jump clip's event is recorded as
    // "Land:top:3".
    void Land(const AnimationEvent& e) {
        calls.push_back("Land:" + e.text + ":" + std::to_string(int(e.number)));
    }
    void Step() { calls.push_back("Step"); }
    void End() { calls.push_back("End"); }
    // Throws on purpose, to show that a broken handler does not stop the player.
    void Fail() { throw engine::Error("the handler broke"); }
};

// Another class with a handler of the same name, on the same object.
struct Echo : engine::Component {
    int steps = 0;
    void Step() { ++steps; }
};

class AnimationTest : public snout::test::AnimAssetsTest {
  protected:
    // The registrations are repeated for each test, so registering the same class and name again
    // has to be harmless. The clip files are written before AddClip, which loads them.
    void SetUp() override {
        AnimAssetsTest::SetUp();
        AnimationEvents::Register<Listener>("Land", &Listener::Land);
        AnimationEvents::Register<Listener>("Step", &Listener::Step);
        AnimationEvents::Register<Listener>("End", &Listener::End);
        AnimationEvents::Register<Listener>("Fail", &Listener::Fail);
        AnimationEvents::Register<Echo>("Step", &Echo::Step);
        // Loops with a length of 1 and has an event at its very start, which makes the order of
        // events at the turn of a cycle visible.
        Write("clips/walk.json", R"({"length": 1, "loop": true,
            "events": [{"time": 0, "handler": "Step"}, {"time": 0.5, "handler": "Step"}], "endEvent": "End"})");
        // Plays once with a length of 0.5; its single event passes a text and a number to the
        // handler.
        Write("clips/jump.json", R"({"length": 0.5,
            "events": [{"time": 0.25, "handler": "Land", "text": "top", "number": 3}], "endEvent": "End"})");
        object_ = GameObject::Create("Bird");
        listener_ = &object_->AddComponent<Listener>();
        player_ = &object_->AddComponent<Animation>();
        ASSERT_TRUE(player_->AddClip("walk", "walk"));
        ASSERT_TRUE(player_->AddClip("jump", "jump"));
    }

    engine::Ref<GameObject> object_;
    Listener* listener_ = nullptr;
    Animation* player_ = nullptr;
};

TEST_F(AnimationTest, AnEventCallsItsHandlerAtItsTimeAndTheEndEventEndsTheClip) {
    ASSERT_TRUE(player_->Play("jump"));
    // Stops one frame of 1/60 second short of the event: 0.25 seconds are 15 frames, so 14 pass
    // without a call and the next one brings it.
    StepSeconds(0.25 - 1.0 / 60);
    EXPECT_TRUE(listener_->calls.empty());
    StepFrames(1);
    EXPECT_EQ(listener_->calls, (std::vector<std::string>{"Land:top:3"}));

    StepSeconds(0.25);
    EXPECT_EQ(listener_->calls, (std::vector<std::string>{"Land:top:3", "End"}));
    EXPECT_FALSE(player_->IsPlaying());
    // A finished clip stays at its end and does not go back to 0.
    EXPECT_DOUBLE_EQ(player_->NormalizedTime(), 1.0);
    StepSeconds(1);
    EXPECT_EQ(listener_->calls.size(), 2u) << "a finished clip fires nothing more";
}

TEST_F(AnimationTest, ALoopingClipFiresItsEventsInEveryCycleOnEveryHandlerOfTheName) {
    // Echo has a handler named Step as well, so each step has to reach both components.
    Echo& echo = object_->AddComponent<Echo>();
    ASSERT_TRUE(player_->Play("walk"));
    StepSeconds(2.0);
    // Steps at 0, 0.5, 1, 1.5 and 2; an end at 1 and at 2.
    EXPECT_EQ(listener_->calls,
              (std::vector<std::string>{"Step", "Step", "End", "Step", "Step", "End", "Step"}));
    // Five, although two seconds hold only two full cycles: the event at time 0 of the third cycle
    // falls exactly on second 2. The end of a cycle is reported before the first event of the
    // next.
    EXPECT_EQ(echo.steps, 5);
    EXPECT_TRUE(player_->IsPlaying("walk"));
    EXPECT_NEAR(player_->NormalizedTime(), 2.0, 1e-9);
}

TEST_F(AnimationTest, AHandlerThatThrowsIsLoggedAndAnEventWithoutHandlerIsReportedOnce) {
    Write("clips/odd.json", R"({"length": 0.2, "loop": true,
        "events": [{"time": 0.1, "handler": "Fail"}, {"time": 0.1, "handler": "Nobody"}]})");
    ASSERT_TRUE(player_->AddClip("odd", "odd"));
    player_->Play("odd");
    // One second holds five cycles of 0.2, and the failing event at 0.1 comes once in each, at
    // 0.1, 0.3, 0.5, 0.7 and 0.9. The player goes on after each error, or there would be fewer
    // than five.
    StepSeconds(1);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 5) << "one per cycle: " << ErrorText();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error,
                                "animation event Fail of clip odd on Bird: the handler broke"));
    // Counted by hand because the missing handler must be reported once for the whole playback and
    // not in every cycle, which would fill the log.
    int unhandled = 0;
    for (auto& e : Logs().Entries())
        if (e.text.find("animation event Nobody of clip odd has no handler on Bird") != std::string::npos)
            ++unhandled;
    EXPECT_EQ(unhandled, 1);
}

TEST_F(AnimationTest, AHandlerMayDestroyTheObjectThatPlays) {
    struct Vanish : engine::Component {
        // Removes the object while the player is still busy with the event, so the player must not
        // touch itself or the object after the handler returns.
        void Go() { GameObject::DestroyImmediate(&gameObject()); }
    };
    AnimationEvents::Register<Vanish>("Land", &Vanish::Go);
    object_->AddComponent<Vanish>();
    player_->Play("jump");
    // Runs on well past the clip's end, to show that later frames no longer reach the destroyed
    // player.
    StepSeconds(1);
    EXPECT_FALSE(object_);
}

TEST_F(AnimationTest, PlayingAnUnknownClipChangesNothing) {
    player_->Play("walk");
    EXPECT_FALSE(player_->Play("swim"));
    // The failed Play leaves the current clip running; it does not stop it first and then look for
    // the new one.
    EXPECT_TRUE(player_->IsPlaying("walk"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "has no clip \"swim\""));
    EXPECT_FALSE(player_->AddClip("none", "none"));
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenTheObjectIsEnabled) {
    player_->clip = "jump";
    // The clip name was set on an object that was already active, so it is switched off and on
    // again to pass through enabling.
    object_->SetActive(false);
    object_->SetActive(true);
    EXPECT_TRUE(player_->IsPlaying("jump"));
}

// The shipped sample clip: curves on the object and on a child, and its event.
class ShippedClipTest : public snout::test::EngineTest {};

TEST_F(ShippedClipTest, CurvesMoveScaleFadeAndSwapTheSpriteOfTheObjectAndItsChild) {
    auto pig = GameObject::Create("Pig");
    // The sprite sits on the child, so the clip has to find its target below the object it is
    // given.
    auto body = GameObject::Create("Body", pig.Get());
    auto& sprite = body->AddComponent<engine::SpriteRenderer>();
    auto clip = engine::AnimationClip::Load("test/bounce");
    ASSERT_NE(clip, nullptr) << ErrorText();
    EXPECT_DOUBLE_EQ(clip->length, 0.6);

    // A quarter of the 0.6 length. The alpha of 0.875 is what a straight fade from 1 to the final
    // 0.5 gives there: 1 - 0.25 * 0.5.
    clip->Sample(*pig, 0.15);
    EXPECT_TRUE(engine::ApproxEqual(pig->transform().LocalPosition(), {0, 0.75f, 0}));
    EXPECT_TRUE(engine::ApproxEqual(pig->transform().LocalScale(), {0.9f, 1.1f, 1}));
    EXPECT_EQ(sprite.sprite, "test/pig_up");
    EXPECT_NEAR(sprite.color.a, 0.875f, 1e-5);

    clip->Sample(*pig, 0.3);
    EXPECT_EQ(sprite.sprite, "test/pig_down") << "a sprite key holds from its time on";
    // A time beyond the length gives the last pose, even for a time as far out as 5.
    clip->Sample(*pig, 5);
    EXPECT_TRUE(engine::ApproxEqual(pig->transform().LocalPosition(), {0, 0, 0})) << "clamped to the end";
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-5);
}

// A faulty clip as JSON text, with the part of the error message that has to name the place of the
// fault.
struct BadClip {
    const char* json;
    const char* message;
};

class AnimationClipFileTest : public snout::test::EngineTest,
                              public ::testing::WithParamInterface<BadClip> {};

TEST_P(AnimationClipFileTest, AFaultyClipIsRefusedNamingTheField) {
    engine::TemplateJson json = engine::TemplateJson::parse(GetParam().json);
    try {
        // The file name passed here only serves the messages; the clip is read from the parsed
        // JSON.
        engine::AnimationClip::FromJson(json, "clips/x.json");
        FAIL() << "accepted";
    } catch (const engine::Error& e) {
        // Looks for the expected text anywhere in the message, so a case may leave out the file
        // name in front.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Each case breaks one rule of the format: a required field, a length above 0, known field names,
// keys in time order, times within the clip's length, or the type of a value. Faults inside lists
// must be reported with their index, as in tracks[0].position[1].time for the second key.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationClipFileTest,
    ::testing::Values(
        BadClip{R"({})", "clips/x.json: missing field \"length\""},
        BadClip{R"({"length": 0})", "length: must be above 0"},
        BadClip{R"({"length": 1, "speed": 2})", "clips/x.json: speed: unknown field"},
        BadClip{
            R"({"length": 1, "tracks": [{"position": [{"time": 0.5, "value": [0, 0]}, {"time": 0.2, "value": [1, 1]}]}]})",
            "tracks[0].position[1].time: keys must be in time order"},
        BadClip{R"({"length": 1, "tracks": [{"opacity": [{"time": 2, "value": 1}]}]})",
                "tracks[0].opacity[0].time: outside the clip's length"},
        BadClip{R"({"length": 1, "tracks": [{"sprite": [{"time": 0, "value": 3}]}]})",
                "tracks[0].sprite[0].value: expected a sprite path"},
        BadClip{R"({"length": 1, "tracks": [{"colour": []}]})", "tracks[0].colour: unknown field"},
        BadClip{R"({"length": 1, "events": [{"time": 0.5}]})", "events[0]: missing field \"handler\""},
        BadClip{R"({"length": 1, "events": [{"time": 1.5, "handler": "A"}]})",
                "events[0].time: outside the clip's length"},
        BadClip{R"({"length": 1, "endEvent": 4})", "endEvent: expected a handler name"}));

}  // namespace
