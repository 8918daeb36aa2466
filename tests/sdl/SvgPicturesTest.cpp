/*
 * Checks how sprite pictures are found, rasterised, cached and replaced by a placeholder. Most
 * tests write small SVG files into a scratch asset root, draw one sprite at a time onto a memory
 * surface, then look at the pixels, the drawer's counters and the log. Two tests go further: one
 * switches to the built assets and checks that the sprites named by the content exist and that the
 * SVG files show something, the other writes a contact sheet and reads it back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "engine/SvgHeader.h"
#include "engine/sdl/SdlContactSheet.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlText.h"
#include "framework/SpriteCatalog.h"
#include "tests/support/EngineTest.h"

namespace {

// The drawer on a software renderer over a plain surface: no window, pixels read directly.
class SvgPicturesTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = DataDir() / "assets";
        std::filesystem::create_directories(root_ / "sprites" / "test");
        engine().SetAssetRoot(root_);
        // Fonts can be opened once SDL_ttf is up, so this precedes SdlText. The drawer comes last
        // because it works with the text object and the renderer.
        ASSERT_EQ(TTF_Init(), 0);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        text_ = std::make_unique<engine::SdlText>(renderer_, engine::SdlPresenter::kDefaultFont,
                                                  engine::SdlPresenter::kDefaultFont);
        drawer_ = std::make_unique<engine::SdlDrawer>(renderer_, *text_);
    }
    void TearDown() override {
        // Runs against the order of SetUp(): what was made with the renderer goes before the
        // renderer, the renderer before its surface, and the fonts before TTF_Quit(). The null
        // checks matter because GoogleTest calls TearDown() even when an ASSERT in SetUp() has
        // failed.
        drawer_.reset();
        text_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        TTF_Quit();
        EngineTest::TearDown();
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // Binary mode writes the text byte for byte, which the size limit test counts on.
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    // A square of one colour filling the picture, declared as w x h.
    static std::string Square(const std::string& colour, int w = 64, int h = 64) {
        // The viewBox stays 64 x 64 whatever w and h are, so a test can change the declared size
        // without changing the drawing.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
               std::to_string(h) +
               "\" viewBox=\"0 0 64 64\"><rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"" + colour +
               "\"/></svg>";
    }
    void Draw(const std::string& sprite, float x, float y, float w, float h) {
        // Each call starts from black, so the pixels read afterwards come from this one sprite and
        // 0 means that nothing was drawn there.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        engine::DrawList list;
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Sprite;
        item.sprite = sprite;
        item.position = {x, y};
        item.size = {w, h};
        list.items.push_back(item);
        drawer_->Draw(list, engine::Assets::Current());
    }
    std::uint32_t Pixel(int x, int y) const {
        // The mask drops alpha, so colours compare as three bytes with red lowest.
        return static_cast<std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFF;
    }
    int Count(const std::string& text) {
        int n = 0;
        for (auto& e : Logs().Entries())
            if (e.text.find(text) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path root_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlText> text_;
    std::unique_ptr<engine::SdlDrawer> drawer_;
};

constexpr std::uint32_t kRed = 0x0000FF;  // R in the low byte (ABGR8888 in memory)

TEST_F(SvgPicturesTest, AnSvgIsDrawnAtItsDrawnSizeAndRasterisedOncePerSize) {
    Write("sprites/test/red.svg", Square("#ff0000"));
    Draw("test/red", 10, 10, 200, 200);
    EXPECT_EQ(Pixel(100, 100), kRed);
    // The box runs from 10 to 210, so 205 is near its far corner and 260 is outside.
    EXPECT_EQ(Pixel(205, 205), kRed) << "stretched over the whole box";
    EXPECT_EQ(Pixel(260, 260), 0u);
    EXPECT_EQ(drawer_->Rasterised(), 1u);

    for (int frame = 0; frame < 5; ++frame)
        Draw("test/red", 10, 10, 200, 200);
    // 198 and 199 round up to the same raster side as 200, namely 208, so the cached picture is
    // scaled and not made anew.
    Draw("test/red", 50, 50, 198, 199);  // the same raster step
    EXPECT_EQ(drawer_->Rasterised(), 1u) << "a steady frame rasterises nothing";
    Draw("test/red", 10, 10, 40, 40);
    EXPECT_EQ(drawer_->Rasterised(), 2u) << "another drawn size is rasterised once more";
    // The picture for the larger size stays cached beside the new one.
    EXPECT_EQ(drawer_->CachedPictures(), 2u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

TEST_F(SvgPicturesTest, TheCacheKeepsItsBoundByDroppingTheLeastRecentlyDrawn) {
    // Room for two pictures of 64 x 64 (16 KiB each), not three.
    drawer_ = std::make_unique<engine::SdlDrawer>(renderer_, *text_, 40000);
    for (const char* name : {"a", "b", "c"})
        Write(std::string("sprites/test/") + name + ".svg", Square("#ff0000"));
    Draw("test/a", 0, 0, 64, 64);
    Draw("test/b", 0, 0, 64, 64);
    Draw("test/a", 0, 0, 64, 64);  // a is now the more recent
    Draw("test/c", 0, 0, 64, 64);  // drops b
    EXPECT_EQ(drawer_->CachedPictures(), 2u);
    EXPECT_LE(drawer_->CachedBytes(), 40000u);
    // One for each of a, b and c; the second drawing of a came from the cache.
    EXPECT_EQ(drawer_->Rasterised(), 3u);
    Draw("test/a", 0, 0, 64, 64);
    EXPECT_EQ(drawer_->Rasterised(), 3u) << "a stayed";
    Draw("test/b", 0, 0, 64, 64);
    EXPECT_EQ(drawer_->Rasterised(), 4u) << "b was dropped and is rasterised again";
    EXPECT_EQ(Pixel(30, 30), kRed);
}

TEST_F(SvgPicturesTest, AnSvgIsPreferredToAPngOfTheSamePath) {
    // Declared as 32 x 16 and red, against a blue PNG of 8 x 8, so both the reported size and the
    // drawn colour tell which file was used.
    Write("sprites/test/both.svg", Square("#ff0000", 32, 16));
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(png, (root_ / "sprites/test/both.png").string().c_str()), 0);
    SDL_FreeSurface(png);
    EXPECT_EQ(engine::Assets::Current().SpriteFile("test/both"), "sprites/test/both.svg");
    EXPECT_EQ(engine::Assets::Current().SpriteSize("test/both"), (engine::Vec2{32, 16}));
    // A path that names its extension gets exactly that file; the preference applies to paths
    // without one.
    EXPECT_EQ(engine::Assets::Current().SpriteFile("test/both.png"), "sprites/test/both.png");
    Draw("test/both", 0, 0, 100, 100);
    EXPECT_EQ(Pixel(50, 50), kRed);
}

TEST_F(SvgPicturesTest, ABadPictureIsThePlaceholderWithOneLineNamingTheFile) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // Each text breaks one rule: no svg element, a side above 4096, no width, height or viewBox, a
    // width of 0, and padding that takes the file past kMaxBytes.
    const Case cases[] = {
        {"notsvg", "this is no picture", "has no <svg> element"},
        {"huge", Square("#ff0000", 100000, 100000), "larger than 4096"},
        {"nosize", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"4\"/></svg>",
         "declares no size"},
        {"zero", Square("#ff0000", 0, 10), "not above 0"},
        {"long",
         "<svg width=\"8\" height=\"8\">" + std::string(engine::SvgHeader::kMaxBytes + 1, ' ') + "</svg>",
         "bytes, more than"},
    };
    for (const Case& c : cases) {
        Write(std::string("sprites/test/") + c.name + ".svg", c.text);
        // Repeated drawing shows that a refusal is remembered: three frames, yet one log line is
        // expected.
        for (int frame = 0; frame < 3; ++frame)
            Draw(std::string("test/") + c.name, 0, 0, 100, 100);
        int lines = 0;
        // Adds 1 for an entry that holds both the file name and the reason, so two separate
        // entries with half each don't count.
        for (auto& e : Logs().Entries())
            lines += e.text.find(std::string("sprites/test/") + c.name + ".svg cannot be used: ") !=
                         std::string::npos &&
                     e.text.find(c.logged) != std::string::npos;
        EXPECT_EQ(lines, 1) << c.name << ErrorText();
        SDL_Color box = engine::SdlDrawer::PlaceholderColor(std::string("test/") + c.name);
        // (50, 80) lies below the middle of the 100 x 100 box, away from the label, and shows the
        // plain box colour.
        EXPECT_EQ(Pixel(50, 80),
                  std::uint32_t(box.r) | (std::uint32_t(box.g) << 8) | (std::uint32_t(box.b) << 16))
            << c.name << ": the placeholder stands in";
    }
    EXPECT_EQ(drawer_->Rasterised(), 0u) << "nothing refused is rasterised";
}

TEST_F(SvgPicturesTest, AMissingOrRefusedPictureIsLoggedOncePerPath) {
    for (int frame = 0; frame < 3; ++frame) {
        Draw("test/none", 0, 0, 50, 50);
        Draw("test/other", 0, 0, 50, 50);
        Draw("../outside", 0, 0, 50, 50);
    }
    EXPECT_EQ(Count("sprite test/none has no picture"), 1);
    EXPECT_EQ(Count("sprite test/other has no picture"), 1);
    EXPECT_EQ(Count("asset path \"sprites/../outside.svg\" refused"), 1);
    // Three paths over three frames give three warnings in total, so the refused path doesn't log
    // a second one about having no picture.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 3);
}

TEST(SdlDrawerRasterSide, RoundsUpToAStepOfAboutAnEighth) {
    // The rows fit steps that grow with the size: 65 goes to 72 in steps of 8, 200 to 208 in steps
    // of 16, 1080 to 1152 in steps of 128. A size already on a step, such as 96 or 1920, stays.
    // Sizes below 1 give 1 and the result stops at 4096.
    const std::pair<float, int> cases[] = {{0, 1},     {0.5f, 1},    {1, 8},       {7.2f, 8},
                                           {64, 64},   {65, 72},     {96, 96},     {100, 104},
                                           {200, 208}, {1080, 1152}, {1920, 1920}, {5000, 4096}};
    for (auto [drawn, side] : cases)
        EXPECT_EQ(engine::SdlDrawer::RasterSide(drawn), side) << drawn;
}

// Every sprite the shipped content names has a picture, and every shipped SVG draws something
// (the day-light tints are translucent on purpose, so any visible alpha counts).
TEST_F(SvgPicturesTest, EveryPictureTheContentNamesExistsAndDraws) {
    // Leaves the scratch root of SetUp() for the built assets.
    engine().SetAssetRoot(BuildAssets());
    engine::Assets& assets = engine::Assets::Current();
    auto entries = SpriteCatalog::Collect(assets);
    // An empty or nearly empty catalogue would let the search for missing pictures pass without
    // testing much.
    ASSERT_GT(entries.size(), 500u);
    std::string missing;
    // Collects the names first and fails once, so a single run lists every gap with the place that
    // names it.
    for (const auto& entry : entries)
        if (!assets.SpriteFile(entry.path))
            missing += "\n  " + entry.path + "  (named by " + entry.source + ")";
    EXPECT_TRUE(missing.empty()) << "sprites without a picture:" << missing;

    std::string blank;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BuildAssets() / "sprites")) {
        if (file.path().extension() != ".svg") continue;
        SDL_RWops* rw = SDL_RWFromFile(file.path().string().c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, 64, 64);
        // The SVG loader doesn't close the stream it reads from, so it is closed here whether or
        // not the load worked.
        SDL_RWclose(rw);
        // A picture that doesn't parse leaves s null; the loops are then skipped, opaque stays 0
        // and the file is listed as blank.
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        int opaque = 0;
        // Counts pixels with an alpha above 16 of 255. Fewer than 40 of them make the picture
        // blank, so a stray dot isn't enough.
        for (int y = 0; s && y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                opaque += (static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 16;
        if (s) SDL_FreeSurface(s);
        if (opaque < 40) blank += "\n  " + file.path().lexically_relative(BuildAssets()).string();
    }
    EXPECT_TRUE(blank.empty()) << "pictures that do not parse or draw nothing:" << blank;
}

TEST_F(SvgPicturesTest, TheContactSheetShowsEachSpriteAndMarksTheMissing) {
    Write("sprites/test/red.svg", Square("#ff0000"));
    const std::vector<std::string> sprites = {"test/red", "test/none"};
    auto file = DataDir() / "sheet.png";
    // Starts at a value no count can have, so the check below proves that Write() set it.
    int missing = -1;
    std::string why;
    ASSERT_TRUE(engine::SdlContactSheet::Write(sprites, engine::Assets::Current(), "", file, &missing, &why))
        << why;
    EXPECT_EQ(missing, 1);
    SDL_Surface* sheet = IMG_Load(file.string().c_str());
    ASSERT_NE(sheet, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(sheet);
    EXPECT_EQ(rgba->w, engine::SdlContactSheet::kColumns * engine::SdlContactSheet::kCellWidth);
    // Two sprites fit in one row, so the sheet is one cell high though it keeps its full width of
    // kColumns.
    EXPECT_EQ(rgba->h, engine::SdlContactSheet::kCellHeight);
    auto at = [&](int x, int y) {
        return static_cast<std::uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x] & 0xFFFFFF;
    };
    const int c = engine::SdlContactSheet::kCellWidth / 2;
    EXPECT_EQ(at(c, 50), kRed) << "the picture in the first cell";
    // Red is the low byte, so 0x5966f0 reads as red 0xf0, green 0x66, blue 0x59. The point is 4 px
    // inside the corner of the second cell.
    EXPECT_EQ(at(engine::SdlContactSheet::kCellWidth + 4, 4), 0x5966f0u) << "the missing one on a red cell";
    SDL_FreeSurface(rgba);
}

}  // namespace
