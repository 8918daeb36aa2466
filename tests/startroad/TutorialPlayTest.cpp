#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/RectTransform.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/Screen.h"
#include "framework/DataTools.h"
#include "framework/NoticeTool.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "tables/RootModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/GuideHighlightMask.h"
#include "ui/KoroMaskManager.h"

namespace startroad {
namespace {

using KoroFramework::LogicModule;
using KoroFramework::NoticeTool;

// The guide's tour in the order a new player meets its steps; the plot window that 7, 23 and 33
// open is left by the next step, on its skip button.
const std::vector<int> kTour = {1, 2, 3, 4, 5, 14, 15, 7, 8, 16, 17, 18, 19, 20, 23, 24, 25, 33, 34, 35, 39};

// A new player on the shipped content, from the opening story on, tapping only inside the guide
// mask's hole (through the UI driver) and skipping the plot windows.
class TutorialPlayTest : public StartRoadTest {
  protected:
    // Logs in a fresh player, skips the opening story and plots 1 to 6 as a player would, and runs
    // until the maps stand and the game ticks.
    void StartFreshPlayer(const std::string& id) {
        LoadHome();
        Login(id);
        StepFrames(30);
        ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_OpenAnim/JumpButton"));
        StepFrames(30);
        ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_Plot/JumpButton"));
        ASSERT_TRUE(RunUntilTicking(60)) << ErrorText();
        StepSeconds(1.5);
    }
    static KoroFramework::KoroMaskManager* Presenter() {
        engine::GameObject* o = engine::Engine::Current().Find("Canvas/GuideMask/Presenter");
        return o ? o->GetComponent<KoroFramework::KoroMaskManager>() : nullptr;
    }
    // Whether the mask shows the hole of `step` now.
    static bool MaskShown() {
        const auto* presenter = Presenter();
        return presenter && presenter->mask && presenter->mask->gameObject().ActiveInHierarchy();
    }
    static bool Showing(int step) { return MaskShown() && Presenter()->logicID == step; }
    // Runs frames until the mask shows the hole of `step` (at most `seconds` of game time).
    ::testing::AssertionResult WaitForHole(int step, double seconds = 10) {
        for (double t = 0; t < seconds; t += presenter().FrameSeconds()) {
            if (Showing(step)) return ::testing::AssertionSuccess();
            StepFrames(1);
        }
        return ::testing::AssertionFailure()
               << "step " << step << " shows no hole (the mask shows "
               << (Presenter() ? Presenter()->logicID : -1) << ", flags: " << Flags() << ")" << ErrorText();
    }
    // The centre of the hole, in screen points.
    static engine::Vec2 Hole() {
        const auto c = Presenter()->mask->touchRect->WorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static ::testing::AssertionResult HoleIsOnScreen(int step) {
        const engine::Vec2 p = Hole(), screen = engine::Screen::Size();
        if (p.x > 0 && p.y > 0 && p.x < screen.x && p.y < screen.y) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the hole of step " << step << " is at (" << p.x << ", " << p.y << "), off the screen";
    }
    static std::string Flags() {
        std::ostringstream out;
        const auto& flags = LogicModule::Instance().logicdict;
        for (const std::string& name : flags.Keys())
            out << name << "=" << flags.At(name) << " ";
        return out.str();
    }
};

TEST_F(TutorialPlayTest, ANewPlayerTapsThroughTheWholeGuideAndARestartKeepsTheGame) {
    auto window = OffscreenWindow();
    StartFreshPlayer("newbie");
    ASSERT_TRUE(LogicModule::Instance().IsInTU());
    bool inPlot = false;
    for (int step : kTour) {
        ASSERT_TRUE(WaitForHole(step));
        EXPECT_EQ(IsOpen(FrameEnum::UI_Plot), inPlot) << "at step " << step;
        StepSeconds(1);  // the light rectangle eases onto the control, the finger comes
        ASSERT_TRUE(HoleIsOnScreen(step));
        if (step == 2 || step == 4 || step == 5 || step == 14 || step == 7 || step == 8 || step == 18 ||
            step == 25 || step == 39)
            Shoot(*window, "guide-step-" + std::to_string(step));
        Ui().Tap(Hole());
        StepFrames(3);
        inPlot = step == LogicModule::kPlotSeven || step == LogicModule::kPlotEight ||
                 step == LogicModule::kPlotNine;
    }
    // Farm plot 1 opens its field once its short build is over.
    StepSeconds(10);
    EXPECT_FALSE(LogicModule::Instance().IsInTU()) << Flags();
    EXPECT_FALSE(IsOpen(FrameEnum::UI_MaskAll)) << "no input blocker is left";
    EXPECT_TRUE(Logs().Contains("结束新手引导"));
    EXPECT_EQ(ErrorText(), "");
    // What the tour built stays: the statue (home level 1) and farm plot 1.
    EXPECT_EQ(MyTool::GetHomeLevel(), 1);
    EXPECT_TRUE(KoroGame::SlotModule::Instance().HaveKey(1));

    // A restart keeps the game: no reset, no guide.
    KoroFramework::RootModule::DestroyInstance();
    NoticeTool::UnRegisterAll();
    LoadHome();
    Login("newbie");
    ASSERT_TRUE(RunUntilTicking(60)) << ErrorText();
    StepSeconds(1.5);
    EXPECT_FALSE(LogicModule::Instance().IsInTU());
    EXPECT_EQ(MyTool::GetHomeLevel(), 1) << "the reset did not run";
    EXPECT_TRUE(KoroGame::SlotModule::Instance().HaveKey(1));
    EXPECT_FALSE(MaskShown()) << "no guide step shows after the guide";
    EXPECT_FALSE(IsOpen(FrameEnum::UI_MaskAll));
}

}  // namespace
}  // namespace startroad
