/*
 * Tests the state machine that plays clips on an object, using clips and a controller that SetUp
 * writes as JSON files. MakePig puts an Animator with that controller on a new object. The tests
 * then set triggers, which are acted on when a frame is stepped, or call Play, which acts at once,
 * and read back the state name, the normalized time and the object's position. A second,
 * parameterized fixture loads faulty controller files and looks for the logged message. A file has
 * to be written before the controller that needs it is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/engine/anim/AnimAssets.h"

using engine::Animator;
using engine::GameObject;

namespace {

// A pig body: idle loops, "Jump" jumps (half a second, then back to idle by its exit time),
// "Hit" from any state.
class AnimatorTest : public snout::test::AnimAssetsTest {
  protected:
    void SetUp() override {
        AnimAssetsTest::SetUp();
        Write("clips/pig/idle.json", R"({"length": 1, "loop": true})");
        // The curve lifts y from 0 to 2 over the whole clip, so y shows how far the jump has
        // played: 1 at 0.25 s, 2 at 0.5 s.
        Write("clips/pig/jump.json", R"({"length": 0.5, "tracks": [
            {"position": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 2, 0]}]}]})");
        Write("clips/pig/hit.json", R"({"length": 0.25})");
        // The "*" transition stands third in the list on purpose: the test of any-state
        // transitions shows that it still wins over the one from idle listed before it.
        Write("controllers/pig.json", R"({
            "triggers": ["Jump", "Hit"],
            "states": [{"name": "idle", "clip": "pig/idle"}, {"name": "jump", "clip": "pig/jump"},
                       {"name": "hit", "clip": "pig/hit"}],
            "transitions": [{"from": "idle", "to": "jump", "trigger": "Jump"},
                            {"from": "jump", "to": "idle", "exitTime": 1},
                            {"from": "*", "to": "hit", "trigger": "Hit"},
                            {"from": "hit", "to": "idle", "exitTime": 1}]})");
    }

    Animator& MakePig() {
        pig_ = GameObject::Create("Pig");
        Animator& a = pig_->AddComponent<Animator>();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(a.SetController("pig")) << ErrorText();
        return a;
    }

    // The object made last by MakePig, kept so that tests can read its transform and switch it on
    // and off.
    engine::Ref<GameObject> pig_;
};

TEST_F(AnimatorTest, ATriggerMovesToItsStateWhoseNormalizedTimeReachesOneAtTheClipsLength) {
    Animator& a = MakePig();
    StepFrames(3);
    EXPECT_EQ(a.CurrentStateName(), "idle");

    // Setting a trigger changes no state by itself; the next frame takes the transition. That same
    // frame also plays the first 1/60 s of the jump, so 29 more frames bring it to its end.
    a.SetTrigger("Jump");
    StepFrames(1);
    EXPECT_EQ(a.CurrentStateName(), "jump");
    EXPECT_FALSE(a.IsTriggerSet("Jump")) << "the transition consumes its trigger";

    StepSeconds(0.5 - 1.0 / 60);  // 30 frames of 1/60 s since the trigger, in all
    EXPECT_TRUE(a.IsName("jump"));
    EXPECT_DOUBLE_EQ(a.NormalizedTime(), 1.0);
    EXPECT_FLOAT_EQ(pig_->transform().LocalPosition().y, 2.0f) << "the clip's curve moved the object";

    // The state rests at 1.0 for the frame that reaches it; the exit time is acted on in the frame
    // after. This is why the checks above can still see "jump".
    StepFrames(1);  // the exit time takes it back
    EXPECT_EQ(a.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesStaysSetUntilOneDoesOrItIsReset) {
    Animator& a = MakePig();
    a.SetTrigger("Jump");
    StepFrames(1);
    ASSERT_EQ(a.CurrentStateName(), "jump");

    a.SetTrigger("Jump");  // jump has no Jump transition: it waits
    // Of these 30 frames, 29 finish the jump and the last one takes the exit transition. The
    // waiting trigger is not used in that same frame, so the state is idle here and needs one more
    // frame to jump again.
    StepSeconds(0.5);      // the jump ends and its exit time leads back to idle
    EXPECT_EQ(a.CurrentStateName(), "idle");
    EXPECT_TRUE(a.IsTriggerSet("Jump"));
    StepFrames(1);
    EXPECT_EQ(a.CurrentStateName(), "jump") << "the waiting trigger fires from idle";

    a.Play("idle");
    a.SetTrigger("Jump");
    // The reset comes before a frame is stepped, so idle never sees the trigger. Without it the
    // first of the five frames would start a jump.
    a.ResetTrigger("Jump");
    StepFrames(5);
    EXPECT_EQ(a.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndPlayGoesStraightToAState) {
    Animator& a = MakePig();
    a.SetTrigger("Jump");
    // Both triggers have a matching transition from idle. The one from any state is taken,
    // although "Jump" was set first.
    a.SetTrigger("Hit");
    StepFrames(1);
    EXPECT_EQ(a.CurrentStateName(), "hit");

    // The second argument is a normalized time: 0.5 of the 0.5 s clip is 0.25 s, where the curve
    // gives y = 1. The pose is applied inside Play, as no frame is stepped before the position is
    // read.
    EXPECT_TRUE(a.Play("jump", 0.5));
    EXPECT_EQ(a.CurrentStateName(), "jump");
    EXPECT_DOUBLE_EQ(a.NormalizedTime(), 0.5);
    EXPECT_FLOAT_EQ(pig_->transform().LocalPosition().y, 1.0f);

    // An unknown state is reported by the false result and a warning, and the running state stays.
    // An unknown trigger has no result to check, just its warning.
    EXPECT_FALSE(a.Play("swim"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no state \"swim\""));
    EXPECT_EQ(a.CurrentStateName(), "jump");
    a.SetTrigger("Fly");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no trigger \"Fly\""));
}

TEST_F(AnimatorTest, SpeedAndTimeModeSetHowFastTheStateRuns) {
    Animator& a = MakePig();
    a.speed = 2;
    a.Play("jump");
    // 0.25 s at speed 2 plays 0.5 s, the whole clip. One more frame would take the exit time back
    // to idle.
    StepSeconds(0.25);
    EXPECT_NEAR(a.NormalizedTime(), 1.0, 1e-9);

    a.speed = 1;
    // Playing the state that already runs starts it again from 0, so the next check can expect
    // exactly 0.0.
    a.Play("jump");
    engine().SetTimeScale(0);
    StepSeconds(0.25);
    EXPECT_DOUBLE_EQ(a.NormalizedTime(), 0.0) << "game time stands still";
    a.update_mode = engine::UpdateMode::UnscaledTime;
    // Real time advances by 0.25 s while the time scale is still 0, which is half of the 0.5 s
    // clip.
    StepSeconds(0.25);
    EXPECT_NEAR(a.NormalizedTime(), 0.5, 1e-9) << "real time runs on";
}

TEST_F(AnimatorTest, EnablingTheObjectAgainRestartsTheDefaultState) {
    Animator& a = MakePig();
    a.Play("jump");
    // The enabled object forgets the state it was in: the jump is dropped and idle begins at 0,
    // with no frame stepped in between.
    pig_->SetActive(false);
    pig_->SetActive(true);
    EXPECT_EQ(a.CurrentStateName(), "idle");
    EXPECT_DOUBLE_EQ(a.NormalizedTime(), 0.0);
}

TEST_F(AnimatorTest, AControllerIsSetByPathAtRunTimeAndAMissingOneKeepsTheCurrent) {
    // Here "none" is first in the list, so ending up in "idea" proves that defaultState was read.
    Write("controllers/mark.json", R"({"triggers": ["Idea"], "states": [{"name": "none"}, {"name": "idea"}],
        "defaultState": "idea"})");
    Animator& a = MakePig();
    EXPECT_TRUE(a.SetController("mark"));
    EXPECT_EQ(a.CurrentStateName(), "idea");
    EXPECT_EQ(a.CurrentClipCount(), 0) << "a state without a clip";
    StepSeconds(1);
    EXPECT_NEAR(a.NormalizedTime(), 1.0, 1e-9) << "an empty state lasts a second";

    // A failed load returns false and leaves the earlier controller in use, so the name is still
    // "mark".
    EXPECT_FALSE(a.SetController("nothing/here"));
    EXPECT_EQ(a.Controller()->name, "mark");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no animator controller \"nothing/here\""));
}

TEST_F(AnimatorTest, ATemplateControllerIsLoadedWhenTheComponentWakes) {
    auto object = GameObject::Create("Visitor");
    // While the object is inactive the Animator does not wake, which leaves time to fill in
    // controller_path. On an active object it would wake inside AddComponent, before the path is
    // set.
    object->SetActive(false);
    Animator& a = object->AddComponent<Animator>();
    a.controller_path = "pig";
    object->SetActive(true);
    EXPECT_EQ(a.CurrentStateName(), "idle");
    EXPECT_EQ(a.CurrentClipCount(), 1);
}

// One faulty controller file and a part of the error message that it must log.
struct BadController {
    const char* json;
    const char* message;
};

class AnimatorControllerFileTest : public snout::test::AnimAssetsTest,
                                   public ::testing::WithParamInterface<BadController> {};

TEST_P(AnimatorControllerFileTest, AFaultyControllerIsRefusedWithTheFieldAtFault) {
    // A good clip for the case that names clip "a", so that its unknown field is the one thing
    // wrong with it.
    Write("clips/a.json", R"({"length": 1})");
    Write("controllers/bad.json", GetParam().json);
    EXPECT_EQ(engine::AnimatorController::Load("bad"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, GetParam().message)) << ErrorText();
    // The message has to name the file as well as the field, or nobody could find the fault among
    // many controllers.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "controllers/bad.json")) << ErrorText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerFileTest,
    ::testing::Values(
        BadController{R"({"states": []})", "states: expected a list of at least one state"},
        BadController{R"({"states": [{"name": "a"}, {"name": "a"}]})", "state \"a\" twice"},
        BadController{
            R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})",
            "transitions[0].to: no state \"b\""},
        BadController{
            R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "trigger": "T"}]})",
            "transitions[0].trigger: no trigger \"T\""},
        BadController{R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
                      "needs a trigger or an exit time"},
        BadController{R"({"states": [{"name": "a", "clip": "a", "loop": true}]})",
                      "states[0].loop: unknown field"},
        BadController{R"({"states": [{"name": "a"}], "defaultState": "b"})", "defaultState: no state \"b\""},
        BadController{"{\"states\": [", "not valid JSON"}));

// A missing clip is milder than the faults above: the controller still loads, and the state gets a
// null clip, so code that reads a state's clip has to allow for null.
TEST_F(AnimatorTest, AStateWhoseClipIsMissingStaysEmptyWithAnError) {
    Write("controllers/lost.json", R"({"states": [{"name": "a", "clip": "pig/none"}]})");
    auto controller = engine::AnimatorController::Load("lost");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->states[0].clip, nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "clip \"pig/none\" is missing"));
}

}  // namespace
