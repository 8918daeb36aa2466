#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/OrderedDict.h"
#include "engine/Templates.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "framework/KoroFrame.h"
#include "state/MyTool.h"
#include "state/SlotSeri.h"
#include "tables/TableSchema.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

// Windows the survey leaves out: those that end the session or change the scene when opened,
// and the masks and guide layers that hold no texts of their own.
const std::set<std::string> kNotSurveyed = {"None",         "UI_Start",    "UI_Loading", "UI_Transition",
                                            "UI_OpenAnim",  "UI_OpenLogo", "UI_Ending",  "UI_Guide",
                                            "UI_GuideMask", "UI_Mask",     "UI_MaskAll"};

// Every window of the shipped content opened in turn, in each language the player can choose
// and with the font's metrics of the offscreen window: no text breaks into lines that run out of
// its box. With SNOUT_SCREENSHOT_DIR set, a picture of each window is kept there.
class WindowTextsTest : public StartRoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowTextsTest, EveryWindowShowsItsTextsWhole) {
    const int language = GetParam();
    Store().SetInt("LANGUAGESAVE", language);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    SeedFinishedGuide("u1");
    const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
    engine::OrderedDict<int, SlotSeri> slots;
    slots.Add(statue, SlotSeri(statue, 5, SlotType::building));
    KoroFramework::DataTools::SaveStruct("SLOTDICu1", slots);
    LoadHome();
    Login("u1");
    ASSERT_TRUE(RunUntilTicking());
    StepSeconds(1.5);
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    for (const auto& member : tables::EnumMembers<FrameEnum>()) {
        const std::string name(member.name);
        auto row = FrameData::GetData(member.value);
        if (kNotSurveyed.contains(name) || !row || !engine::Templates::Exists(row->PrefabPathFile)) continue;
        SCOPED_TRACE(name);
        // The window settles in frames without drawing; one drawn frame shows it (the picture).
        KoroGame::KoroFrame::ShowFrame(member.value);
        StepFrames(9);
        window->Frame();
        for (KoroGame::KoroFrame* frame : Frames().GetFrames(member.value))
            EXPECT_EQ(TextsRunningOut(frame->gameObject()), "");
        if (keep) {
            const auto file = std::filesystem::path(keep) / (name + "-" + std::to_string(language) + ".png");
            EXPECT_TRUE(window->SaveScreenshot(file));
        }
        KoroGame::KoroFrame::HideFrame(member.value);
        StepFrames(10);
    }
}

// The language codes of the settings: Chinese, English, traditional Chinese, Japanese, Korean,
// Spanish, Portuguese.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTextsTest, ::testing::Range(0, 7));

}  // namespace
}  // namespace startroad
