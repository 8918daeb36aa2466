/*
 * Drives the start-test window through its buttons and observes it from outside, by the notices it
 * sends. A choice arrives as GAMESTART_GM with two flags, collected in chosen_, and the wipe as
 * CLEARALLDATA, collected in notices_. The "developer_inputs" setting decides whether the buttons
 * act at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameSettings.h"
#include "services/ServiceComponents.h"
#include "services/StartTestUI.h"
#include "tests/ui/HudTest.h"

namespace hud {
namespace {

class StartTestWindowTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        RegisterServiceComponents();
        // Bound to the canvas as its owner; the two booleans are stored in argument order.
        KoroFramework::NoticeTool::RegisterNotice(
            NoticeEnum::GAMESTART_GM,
            KoroFramework::NoticeCall::Bind(canvas_.Get(), [this](NoticeEnum, engine::Args& a) {
                chosen_.emplace_back(engine::Arg<bool>(a, 0), engine::Arg<bool>(a, 1));
            }));
        Record({NoticeEnum::CLEARALLDATA});
    }
    std::vector<std::pair<bool, bool>> chosen_;
};

TEST_F(StartTestWindowTest, OneChoiceClosesTheWindowAndTheWipeLeavesItOpen) {
    GameSettings::Current().Set("developer_inputs", true);
    // Button name, then the flag pair its notice must carry.
    const std::pair<const char*, std::pair<bool, bool>> cases[] = {
        {"op", {true, false}}, {"tu", {false, true}}, {"optu", {true, true}}, {"game", {false, false}}};
    for (const auto& [name, flags] : cases) {
        SCOPED_TRACE(name);
        chosen_.clear();
        StartTestUI* window = Open<StartTestUI>(Frame::UI_FirstStartTest);
        ASSERT_TRUE(window) << ErrorText();
        ASSERT_TRUE(Press(*window->clear));
        EXPECT_EQ(notices_, std::vector<std::string>{"CLEARALLDATA"});
        // Emptied so that the later check sees only what follows the choice.
        notices_.clear();
        // Any name not matched falls through to the last button, so a new row needs its own branch
        // here.
        engine::Button& choice = std::string(name) == "op"     ? *window->op
                                 : std::string(name) == "tu"   ? *window->tu
                                 : std::string(name) == "optu" ? *window->optu
                                                               : *window->game;
        ASSERT_TRUE(Press(choice));
        // Called directly, since the window object lives on until frames are stepped. Its own
        // guard must hold: chosen_ keeps one entry and no second wipe is sent.
        window->Choose(false, false);  // after a choice nothing more
        window->Clear();
        EXPECT_EQ(chosen_, (std::vector<std::pair<bool, bool>>{flags}));
        EXPECT_TRUE(notices_.empty());
        StepFrames(2);
        EXPECT_FALSE(manager_->HaveFrame(Frame::UI_FirstStartTest));
    }
}

// The setting is deliberately left unset, so this also pins its default to off.
TEST_F(StartTestWindowTest, WithoutDeveloperInputsItsButtonsDoNothing) {
    StartTestUI* window = Open<StartTestUI>(Frame::UI_FirstStartTest);
    ASSERT_TRUE(window) << ErrorText();
    ASSERT_TRUE(Press(*window->op));
    ASSERT_TRUE(Press(*window->clear));
    EXPECT_TRUE(chosen_.empty());
    EXPECT_TRUE(notices_.empty());
    EXPECT_TRUE(manager_->HaveFrame(Frame::UI_FirstStartTest));
}

}  // namespace
}  // namespace hud
