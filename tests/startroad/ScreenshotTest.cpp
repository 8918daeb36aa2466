/*
 * Draws game windows through a presenter and checks what came out, as picture files and, in one
 * test, also as texts in the presenter's draw list. The fixture builds the presenter on the engine
 * that its base class sets up. The tests then change the game state, draw a few frames so the
 * change reaches the screen, and only then look. Pictures are judged by their number of colours,
 * not against a stored image.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/Box.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

// The start window and the loading screen drawn by the window presenter on SDL's offscreen
// driver (no display needed).
class ScreenshotTest : public StartRoadTest {
  protected:
    void SetUp() override {
        StartRoadTest::SetUp();
        // SDL reads this variable when its video part starts, so it must be set before the
        // presenter is constructed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::SdlPresenter::Options options;
        options.offscreen = true;
        options.fixed_step = 1.0 / 60;
        options.sound = false;
        window_ = std::make_unique<engine::SdlPresenter>(engine(), options);
    }
    void TearDown() override {
        // The presenter was built on engine(), so it goes before the base class cleans up.
        window_.reset();
        StartRoadTest::TearDown();
    }
    // Hides the fixture's Frames() without arguments, which gives access to the open windows.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            window_->Frame();
    }
    // How many distinct colours the written picture has (0 when it cannot be read).
    static std::size_t Colours(const std::filesystem::path& file) {
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (!raw) return 0;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(raw);
        std::set<std::uint32_t> seen;
        // Samples every fourth pixel both ways, so a 640x480 picture gives 160 * 120 = 19200
        // samples. The pitch counts bytes; divided by 4 bytes a pixel it is the row stride, which
        // may exceed the width.
        for (int y = 0; y < s->h; y += 4)
            for (int x = 0; x < s->w; x += 4)
                seen.insert(static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
        SDL_FreeSurface(s);
        return seen.size();
    }
    std::unique_ptr<engine::SdlPresenter> window_;
};

TEST_F(ScreenshotTest, TheStartWindowAndTheLoadingScreenAreDrawn) {
    engine().LoadScene("home");
    Frames(3);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Start));
    const auto start = DataDir() / "start.png";
    ASSERT_TRUE(window_->SaveScreenshot(start));
    EXPECT_GT(std::filesystem::file_size(start), 0u);
    EXPECT_GE(Colours(start), 3u) << "the background, the buttons and their texts";

    // Hidden first, so that its colours cannot count toward the loading picture.
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_Start);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Loading);
    Frames(3);
    const auto loading = DataDir() / "loading.png";
    ASSERT_TRUE(window_->SaveScreenshot(loading));
    EXPECT_GT(std::filesystem::file_size(loading), 0u);
    EXPECT_GE(Colours(loading), 2u);
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Warning, "has no picture"))
        << "drawn pictures, no placeholders";
}

// A window of the content set opened through FRAME_ADD shows its texts in the chosen language.
TEST_F(ScreenshotTest, AWindowOpenedByNoticeShowsItsTextsInTheChosenLanguage) {
    engine().LoadScene("home");
    Frames(3);
    KoroGame::LanguageModule::Instance().SetLanguageState(1);  // English
    engine::Args args{engine::Box(FrameEnum::UI_HealthyGame)};
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, args);
    Frames(3);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_HealthyGame));
    bool english = false, chinese = false;
    // The list is that of the last frame drawn. Texts must match whole, and a single item still in
    // Chinese fails the test.
    for (const auto& item : window_->LastDrawList().items) {
        english = english || item.text == "Healthy gaming advice";
        chinese = chinese || item.text == "健康游戏忠告";
    }
    EXPECT_TRUE(english) << "the title in English";
    EXPECT_FALSE(chinese) << "not the source text";
    const auto shot = DataDir() / "healthy-en.png";
    ASSERT_TRUE(window_->SaveScreenshot(shot));
    EXPECT_GE(Colours(shot), 3u);
}

}  // namespace
}  // namespace startroad
