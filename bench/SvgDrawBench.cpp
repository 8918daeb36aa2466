// Drawing a screen of 200 distinct sprites with the SDL drawer on a software renderer (the
// 1080 x 1920 virtual screen, no window): the first draw, which rasterises every SVG at its
// drawn size, and a steady frame of the same screen, which rasterises nothing and only copies
// cached textures. The same steady frame with PNG files of the same pictures is the reference:
// the goal for the SVG steady frame is within 5 % of it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlText.h"

namespace {

constexpr int kSprites = 200;
constexpr float kSide = 96;

// 200 of the shipped icons, as SVG and as PNG files of their own at the drawn size.
class Screen {
  public:
    Screen() {
        root_ = std::filesystem::temp_directory_path() / ("snout-svg-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "sprites");
        const std::filesystem::path icons =
            std::filesystem::path(SNOUT_BINARY_DIR) / "assets" / "sprites" / "icons";
        std::vector<std::filesystem::path> files;
        for (const auto& f : std::filesystem::recursive_directory_iterator(icons))
            if (f.path().extension() == ".svg") files.push_back(f.path());
        std::sort(files.begin(), files.end());
        files.resize(std::min<std::size_t>(files.size(), kSprites));
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string name = "s" + std::to_string(i);
            std::filesystem::copy_file(files[i], root_ / "sprites" / (name + ".svg"));
            SDL_RWops* rw = SDL_RWFromFile(files[i].string().c_str(), "rb");
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, static_cast<int>(kSide), static_cast<int>(kSide));
            SDL_RWclose(rw);
            IMG_SavePNG(s, (root_ / "sprites" / ("p" + std::to_string(i) + ".png")).string().c_str());
            SDL_FreeSurface(s);
            svg_.items.push_back(Item(name, i));
            png_.items.push_back(Item("p" + std::to_string(i) + ".png", i));
        }
        engine_.SetAssetRoot(root_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        TTF_Init();
        text_ = std::make_unique<engine::SdlText>(renderer_, engine::SdlPresenter::kDefaultFont,
                                                  engine::SdlPresenter::kDefaultFont);
    }
    ~Screen() {
        text_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::unique_ptr<engine::SdlDrawer> NewDrawer() {
        return std::make_unique<engine::SdlDrawer>(renderer_, *text_);
    }
    engine::Assets& Assets() { return engine_.Subsystem<engine::Assets>(); }
    const engine::DrawList& Svg() const { return svg_; }
    const engine::DrawList& Png() const { return png_; }

  private:
    // Laid out in rows of 11 over the screen.
    static engine::DrawItem Item(const std::string& sprite, std::size_t i) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Sprite;
        item.sprite = sprite;
        item.position = {static_cast<float>(i % 11) * kSide, static_cast<float>(i / 11) * kSide};
        item.size = {kSide, kSide};
        return item;
    }

    std::filesystem::path root_;
    engine::Engine engine_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlText> text_;
    engine::DrawList svg_, png_;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void BM_SvgScreenFirstDraw(benchmark::State& state) {
    Screen& screen = TheScreen();
    for (auto _ : state) {
        auto drawer = screen.NewDrawer();
        drawer->Draw(screen.Svg(), screen.Assets());
        benchmark::DoNotOptimize(drawer->Rasterised());
    }
}
BENCHMARK(BM_SvgScreenFirstDraw)->Unit(benchmark::kMillisecond);

void SteadyFrame(benchmark::State& state, const engine::DrawList& list) {
    Screen& screen = TheScreen();
    auto drawer = screen.NewDrawer();
    drawer->Draw(list, screen.Assets());
    const std::size_t rasterised = drawer->Rasterised();
    for (auto _ : state)
        drawer->Draw(list, screen.Assets());
    if (drawer->Rasterised() != rasterised) state.SkipWithError("a steady frame rasterised a picture");
}

void BM_SvgScreenSteadyFrame(benchmark::State& state) {
    SteadyFrame(state, TheScreen().Svg());
}
BENCHMARK(BM_SvgScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_PngScreenSteadyFrame(benchmark::State& state) {
    SteadyFrame(state, TheScreen().Png());
}
BENCHMARK(BM_PngScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
