/*
 * Drives the SDL window presenter without a display and checks both directions: pictures going out
 * and events coming in. For drawing, a test sets a UI collector or scene objects, runs a few
 * frames, saves a screenshot and reads its pixels back. For input, it pushes SDL events and runs
 * one frame, which hands them to the engine's input or to the window callbacks. The last tests
 * need no fixture: they check placeholder labels and colours, and run the game's own program from
 * the shell.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextWrap.h"
#include "tests/support/EngineTest.h"

using engine::DrawItem;
using engine::GameObject;
using engine::SdlPresenter;

namespace {

// The window presenter on SDL's offscreen driver: no display needed.
class SdlPresenterTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The driver is chosen when SDL's video part starts, so the variable has to be set before
        // the presenter is built.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlPresenter::Options options;
        options.offscreen = true;
        options.fixed_step = 1.0 / 60;
        // Half the virtual 1080 x 1920 on each side, so that a mix-up of window and virtual
        // coordinates shows up in the tests.
        options.window_width = 540;
        options.window_height = 960;
        window_ = std::make_unique<SdlPresenter>(engine(), options);
    }
    void TearDown() override {
        // The collector is set through a static call and would outlive the test. It is cleared
        // first, then the window goes, and the engine the window was built on goes last.
        engine::Renderer::SetUiCollector({});
        window_.reset();
        EngineTest::TearDown();
    }

    // A surface of the PNG, in 32-bit RGBA.
    static SDL_Surface* Load(const std::filesystem::path& file) {
        // Gives null when the file can't be read or converted; otherwise the caller owns the
        // surface and frees it. The fixed format lets the tests compare pixels as numbers, with
        // red in the low byte and alpha in the high one.
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (!raw) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(raw);
        return rgba;
    }
    static std::uint32_t Pixel(SDL_Surface* s, int x, int y) {
        // The pitch is the row length in bytes and may include padding, so the row step is pitch /
        // 4 pixels and not the width. Coordinates must lie inside the surface.
        return static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    }
    // The distinct colours inside a rectangle of the picture.
    static std::size_t Colours(SDL_Surface* s, int x0, int y0, int x1, int y1) {
        // The right and bottom edges are excluded. A flat area gives 1, while anti-aliased text
        // gives many shades, which is how the tests tell drawn text from an empty area.
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                seen.insert(Pixel(s, x, y));
        return seen.size();
    }

    std::unique_ptr<SdlPresenter> window_;
};

DrawItem TextItem(const std::string& text, float x, float y) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.position = {x, y};
    item.size = {900, 100};
    item.text = text;
    item.font_size = 64;
    item.color = {1, 1, 1, 1};
    item.object_path = "Canvas/" + text;
    return item;
}

TEST_F(SdlPresenterTest, AScreenshotShowsCjkTextAndAPlaceholderSpriteAtTheVirtualSize) {
    auto camera = GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    // A plain black background keeps the colour counts below down to what the items themselves
    // draw.
    camera->AddComponent<engine::Camera>().background = {0, 0, 0, 1};
    auto pig = GameObject::Create("Pig");
    pig->transform().SetPosition({0, -2, 0});
    auto& sprite = pig->AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "test/no_such_pig";  // no PNG: a placeholder
    sprite.size = {3, 2};

    // Texts in Chinese, Japanese and Korean, one with a colour run, and a character the font lacks.
    engine::Renderer::SetUiCollector([](engine::Engine&, engine::DrawList& out, const engine::Camera*) {
        out.items.push_back(TextItem("小猪的农场", 60, 100));
        DrawItem japanese = TextItem("ぶたのむら", 60, 250);
        // The run is given in bytes: a hiragana character takes three in UTF-8, so 0 to 6 spans
        // two characters.
        japanese.runs.push_back({0, 6, {1, 0.3f, 0.3f, 1}});  // the first two characters in red
        out.items.push_back(japanese);
        out.items.push_back(TextItem("돼지 마을", 60, 400));
        out.items.push_back(TextItem("\U0001F437 pig", 60, 550));
    });
    // More than one frame is needed for the log check at the end, which expects a single report of
    // the missing glyph however often the text is drawn.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(window_->Frame());

    auto file = DataDir() / "shots" / "cjk.png";
    std::string why;
    ASSERT_TRUE(window_->SaveScreenshot(file, &why)) << why;
    SDL_Surface* shot = Load(file);
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // The picture has the virtual size, not the 540 x 960 of the window.
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 1920);

    // The corner lies outside the texts and the sprite, so it stands for the background in the
    // comparisons below.
    std::uint32_t background = Pixel(shot, 5, 5);
    // Each text line has many shades (anti-aliased glyphs) over the black background.
    for (int top : {100, 250, 400})
        EXPECT_GT(Colours(shot, 60, top, 700, top + 80), 10u) << "text at " << top;
    // The red run: some strongly red pixels on the Japanese line.
    int red = 0;
    for (int y = 250; y < 330; ++y)
        for (int x = 60; x < 200; ++x) {
            std::uint32_t p = Pixel(shot, x, y);
            // Low byte red, next byte green. The run's green is 0.3 x 255, about 77, and passes
            // the limit of 120; a white or grey glyph pixel has equal channels, so with red above
            // 200 its green is too high to count.
            if ((p & 0xFF) > 200 && ((p >> 8) & 0xFF) < 120) ++red;
        }
    EXPECT_GT(red, 20);
    // The placeholder: the sprite's own colour fills its box, centred 2 units (384 px) below the
    // middle; 3 x 2 units are 576 x 384 pixels.
    SDL_Color box = engine::SdlDrawer::PlaceholderColor("test/no_such_pig");
    // 250 px left of the middle is inside the half width of 288 and clear of the label in the
    // centre. The mask below drops alpha, which PlaceholderColor() is not compared on.
    std::uint32_t inside = Pixel(shot, 540 - 250, 960 + 384);
    EXPECT_EQ(inside & 0xFFFFFF,
              std::uint32_t(box.r) | (std::uint32_t(box.g) << 8) | (std::uint32_t(box.b) << 16));
    EXPECT_NE(Pixel(shot, 540 - 280, 960 + 384), background) << "the box reaches 288 px to each side";
    // With 280 px still inside and 300 px outside, the edge is pinned to within 20 px around the
    // expected 288.
    EXPECT_EQ(Pixel(shot, 540 - 300, 960 + 384), background);
    // Keeps the picture for a look after a failure, in the folder above the test's data folder.
    if (HasFailure()) SDL_SaveBMP(shot, (DataDir().parent_path() / "snout-failed-shot.bmp").string().c_str());
    // The bare box would give one colour here; more than three means that glyph edges were blended
    // onto it.
    EXPECT_GT(Colours(shot, 540 - 150, 960 + 384 - 60, 540 + 150, 960 + 384 + 60), 3u) << "its label";
    SDL_FreeSurface(shot);

    int lacks = 0;
    for (auto& e : Logs().Entries())
        if (e.text.find("has no glyph for U+1F437") != std::string::npos) ++lacks;
    EXPECT_EQ(lacks, 1) << "a missing glyph is reported once, not every frame";
}

TEST_F(SdlPresenterTest, AGreyedPictureIsDrawnInShadesOfGrey) {
    engine::Renderer::SetUiCollector([](engine::Engine&, engine::DrawList& out, const engine::Camera*) {
        // Two boxes that differ in the grayscale flag and the height at which they stand, so a
        // difference in colour can come from the flag alone.
        for (bool grey : {false, true}) {
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.sprite = "test/no_such_pig";  // the placeholder box in the sprite's own colour
            item.position = {100, grey ? 1000.0f : 100.0f};
            item.size = {600, 600};
            item.color = {1, 1, 1, 1};
            item.grayscale = grey;
            out.items.push_back(item);
        }
    });
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(window_->Frame());
    auto file = DataDir() / "shots" / "grey.png";
    ASSERT_TRUE(window_->SaveScreenshot(file));
    SDL_Surface* shot = Load(file);
    ASSERT_NE(shot, nullptr);
    auto channels = [](std::uint32_t p) {
        return std::array<int, 3>{int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF)};
    };
    // Both samples take the same spot of their box, 30 px in from the left and 300 px down: 400 is
    // 100 + 300 and 1300 is 1000 + 300. That keeps them away from the label in the middle.
    auto coloured = channels(Pixel(shot, 130, 400));
    auto grey = channels(Pixel(shot, 130, 1300));
    // Guards the two checks after it: if the sprite's own colour were already grey, equal channels
    // would prove nothing.
    EXPECT_FALSE(coloured[0] == coloured[1] && coloured[1] == coloured[2]) << "the plain box has its colour";
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    SDL_FreeSurface(shot);
}

TEST_F(SdlPresenterTest, AClippedItemIsDrawnOnlyInsideItsClipRectangle) {
    engine::Renderer::SetUiCollector([](engine::Engine&, engine::DrawList& out, const engine::Camera*) {
        DrawItem item;
        item.kind = DrawItem::Kind::Rect;
        item.position = {0, 0};
        item.size = {1080, 1920};
        item.color = {1, 0, 0, 1};
        item.clipped = true;
        // The fractional edge makes the clip run from 100.4 to 400.4 across. The samples stay off
        // columns 100 and 400, so the test doesn't depend on how the edge is rounded.
        item.clip_position = {100.4f, 200};
        item.clip_size = {300, 400};
        out.items.push_back(item);
        // The copy keeps its clip rectangle and has the flag off, so the flag must decide. Coming
        // second, it also shows that the clip of the first item doesn't stay set in the renderer.
        DrawItem after = item;  // an item outside any mask is drawn whole again
        after.clipped = false;
        after.position = {0, 1800};
        after.size = {1080, 120};
        after.color = {0, 0, 1, 1};
        out.items.push_back(after);
    });
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(window_->Frame());
    auto file = DataDir() / "shots" / "clip.png";
    ASSERT_TRUE(window_->SaveScreenshot(file));
    SDL_Surface* shot = Load(file);
    ASSERT_NE(shot, nullptr);
    // Opaque pixels as Load() lays them out: alpha in the top byte, then blue, green and red.
    const std::uint32_t red = 0xFF0000FF, blue = 0xFFFF0000;
    EXPECT_EQ(Pixel(shot, 150, 250), red);
    EXPECT_EQ(Pixel(shot, 399, 599), red);
    // The points lie left of, above, right of and below the clip, and the last one far from it,
    // just above the blue strip that starts at 1800.
    for (auto [x, y] : {std::pair{50, 250}, {150, 150}, {450, 250}, {150, 650}, {1000, 1700}})
        EXPECT_NE(Pixel(shot, x, y), red) << x << "," << y;
    EXPECT_EQ(Pixel(shot, 50, 1850), blue);
    EXPECT_EQ(Pixel(shot, 1000, 1850), blue);
    SDL_FreeSurface(shot);
}

TEST_F(SdlPresenterTest, TextsAreMeasuredWithTheFont) {
    engine::Vec2 one = engine::TextMetrics::Measure("猪", 40);
    engine::Vec2 two = engine::TextMetrics::Measure("猪猪\n猪", 40);
    EXPECT_GT(one.x, 20);
    // The width is that of the widest line, two characters, and not of all three together. The
    // tolerance leaves room for rounding of the glyph widths.
    EXPECT_NEAR(two.x, 2 * one.x, 2);
    EXPECT_NEAR(two.y, 2 * one.y, 1);
}

TEST_F(SdlPresenterTest, TextLinesBreakByTheFontAndAreDrawnWhereTheyWereLaidOut) {
    // Broken with the font's metrics, every line fits its width and is measured as drawn.
    const std::string text = "the pigs of the village eat their corn in the old barn 小猪的农场很大很大很大";
    auto lines = engine::TextWrap::Lines(text, 40, 300);
    // Without several lines the loop below would check little or nothing.
    ASSERT_GT(lines.size(), 3u);
    for (auto& line : lines) {
        // begin and end are byte offsets into the text, with end excluded.
        std::string_view piece = std::string_view(text).substr(line.begin, line.end - line.begin);
        EXPECT_LE(line.width, 300) << piece;
        EXPECT_FLOAT_EQ(line.width, engine::TextMetrics::Measure(piece, 40).x) << piece;
    }

    auto camera = GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>().background = {0, 0, 0, 1};
    engine::Renderer::SetUiCollector([](engine::Engine&, engine::DrawList& out, const engine::Camera*) {
        DrawItem item = TextItem("pig barn", 60, 100);
        // Bytes 0 to 3 are "pig" and 4 to 8 are "barn"; the space at byte 3 belongs to neither
        // line. Offsets count from the item's corner, so the second line starts at (60 + 400, 100
        // + 200) = (460, 300).
        item.lines = {{0, 3, {0, 0}}, {4, 8, {400, 200}}};
        out.items.push_back(item);
    });
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(window_->Frame());
    auto file = DataDir() / "shots" / "lines.png";
    ASSERT_TRUE(window_->SaveScreenshot(file));
    SDL_Surface* shot = Load(file);
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(Colours(shot, 60, 100, 200, 180), 10u) << "the first line at the item's corner";
    // One colour means bare background: "barn" must not also appear behind "pig" on the first
    // line.
    EXPECT_EQ(Colours(shot, 240, 100, 440, 180), 1u) << "nothing after it on its line";
    EXPECT_GT(Colours(shot, 460, 300, 700, 380), 10u) << "the second line at its offset";
    SDL_FreeSurface(shot);
}

TEST_F(SdlPresenterTest, TheMouseIsThePrimaryPointerInScreenPoints) {
    // The 540 x 960 window shows the virtual screen at half size: window (270, 240) is the
    // virtual (540, 480), the screen point (540, 1440).
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 270;
    down.button.y = 240;
    SDL_PushEvent(&down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_d;
    SDL_PushEvent(&key);
    // Both events are already queued, so this one frame has to take them in and still show them as
    // pressed in this frame.
    ASSERT_TRUE(window_->Frame());
    auto& input = engine::Input::Current();
    EXPECT_TRUE(input.PrimaryPressedThisFrame());
    // Screen points count y from the bottom: the virtual 480 from the top becomes 1920 - 480 =
    // 1440.
    EXPECT_TRUE(engine::ApproxEqual(input.PrimaryPosition(), {540, 1440}, 1.0f));
    EXPECT_TRUE(input.GetKeyDown(engine::Key::D));
}

TEST_F(SdlPresenterTest, FocusAndMinimiseChangesAreReported) {
    std::vector<SdlPresenter::WindowEvent> seen;
    window_->on_window_event = [&](SdlPresenter::WindowEvent e) { seen.push_back(e); };
    for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    // One frame must pass on all four events. Comparing the whole list checks their order too, and
    // that none is reported twice.
    ASSERT_TRUE(window_->Frame());
    using W = SdlPresenter::WindowEvent;
    EXPECT_EQ(seen, (std::vector<W>{W::FocusLost, W::Minimized, W::Restored, W::FocusGained}));
}

TEST_F(SdlPresenterTest, TheWheelIsAPinch) {
    float scale = 0;
    window_->on_pinch = [&](float s, engine::Vec2) { scale = s; };
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A pushed event carries just what is set here, so the whole and the precise amount are both
    // filled in.
    wheel.wheel.preciseY = 2;
    SDL_PushEvent(&wheel);
    ASSERT_TRUE(window_->Frame());
    // Two steps of the wheel multiply: 1.1 x 1.1 = 1.21.
    EXPECT_NEAR(scale, 1.21f, 1e-4);
    EXPECT_FLOAT_EQ(engine::Input::Current().WheelDelta(), 2);
}

TEST(PlaceholderTest, TheLabelIsTheLastPartOfThePathShortened) {
    EXPECT_EQ(engine::SdlDrawer::PlaceholderLabel("logo/maker"), "maker");
    EXPECT_EQ(engine::SdlDrawer::PlaceholderLabel("pig.png"), "pig");
    // Cut after ten characters. The Chinese label below has nine characters in 27 bytes and stays
    // whole, so the limit counts characters and can't split one.
    EXPECT_EQ(engine::SdlDrawer::PlaceholderLabel("ui/a_very_long_button_name"), "a_very_lon");
    EXPECT_EQ(engine::SdlDrawer::PlaceholderLabel("建筑/养猪场的大门和围栏"), "养猪场的大门和围栏");
    SDL_Color a = engine::SdlDrawer::PlaceholderColor("ui/a"),
              b = engine::SdlDrawer::PlaceholderColor("ui/a");
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.g, b.g);
    EXPECT_EQ(a.b, b.b);
}

// The game's own command line: --screenshot after --seconds, on the offscreen driver.
TEST(ScreenshotCommandTest, TheGameWritesThePictureOfItsLastFrame) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("snout-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "config");
    auto shot = folder / "logo.png";
    // Settings, data, picture and error output all go to the scratch folder, so the run neither
    // reads nor changes the user's own. The quotes keep paths with spaces in one piece for the
    // shell.
    std::string command = "XDG_CONFIG_HOME='" + (folder / "config").string() + "' '" +
                          (std::filesystem::path(SNOUT_BINARY_DIR) / "snoutfield").string() +
                          "' --seconds 0.5 --data '" + (folder / "data").string() + "' --screenshot '" +
                          shot.string() + "' 2>'" + (folder / "stderr.txt").string() + "'";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1920);
    SDL_FreeSurface(picture);

    // A headless run has no picture to save, so the two options together must end in a non-zero
    // exit status.
    int refused = std::system(("'" + (std::filesystem::path(SNOUT_BINARY_DIR) / "snoutfield").string() +
                               "' --headless --screenshot x.png --seconds 1 2>/dev/null")
                                  .c_str());
    EXPECT_NE(refused, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
