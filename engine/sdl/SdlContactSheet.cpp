/*
 * Draws a grid of sprites into an off-screen surface and saves it as a PNG. The whole sheet is
 * first laid out as one draw list, background first and then each cell's backing, picture and two
 * labels, because later items cover earlier ones. The drawer then paints the list once, and the
 * surface outlives the renderer so that it can be saved afterwards.
 */
#include "engine/sdl/SdlContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlText.h"

namespace engine {

namespace {

DrawItem Cell(float x, float y, float w, float h, Color color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.position = {x, y};
    item.size = {w, h};
    item.color = color;
    return item;
}

DrawItem Label(const std::string& text, float x, float y, Color color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.position = {x, y};
    // Eight pixels narrower than the cell, which leaves four on each side when the label starts at
    // x + 4.
    item.size = {static_cast<float>(SdlContactSheet::kCellWidth - 8), 18};
    item.text = text;
    item.font_size = 13;
    item.color = color;
    return item;
}

// A long path shown in two lines: its folder, then its name.
std::pair<std::string, std::string> Lines(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace

bool SdlContactSheet::Write(const std::vector<std::string>& sprites, Assets& assets, const std::string& font,
                            const std::filesystem::path& file, int* missing, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = "contact sheet " + file.string() + ": " + reason;
        return false;
    };
    const int count = static_cast<int>(sprites.size());
    // Rounds up to whole rows: 15 sprites give (15 + 13) / 14 = 2. An empty list still gets one
    // row, as a surface of no height could not be saved as a picture.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    const int width = kColumns * kCellWidth, height = rows * kCellHeight;
    // SDL_ttf counts its starts, so this start and its end leave a running presenter's alone.
    if (TTF_Init() != 0) return fail(std::string("SDL_ttf could not start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        // Copied before the cleanup calls, which may change SDL's shared error text.
        std::string reason = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
        return fail(reason);
    }
    // The block ends the lives of the text and the drawer before the renderer they draw with is
    // destroyed and SDL_ttf is ended.
    int absent = 0;
    {
        SdlText text(renderer, font.empty() ? SdlPresenter::kDefaultFont : font, SdlPresenter::kDefaultFont);
        SdlDrawer drawer(renderer, text);
        DrawList list;
        list.items.push_back(
            Cell(0, 0, static_cast<float>(width), static_cast<float>(height), {1.0f, 0.957f, 0.863f, 1}));
        const Color ink{0.29f, 0.204f, 0.149f, 1}, red{0.94f, 0.4f, 0.35f, 1};
        for (int i = 0; i < count; ++i) {
            const std::string& path = sprites[static_cast<std::size_t>(i)];
            const float x = static_cast<float>((i % kColumns) * kCellWidth);
            const float y = static_cast<float>((i / kColumns) * kCellHeight);
            const bool present = assets.SpriteFile(path).has_value();
            if (!present) {
                ++absent;
                list.items.push_back(Cell(x + 2, y + 2, kCellWidth - 4.0f, kCellHeight - 4.0f, red));
            }
            // The picture fitted into its square by its own aspect.
            Vec2 size{kPicture, kPicture};
            if (auto own = assets.SpriteSize(path); own && own->x > 0 && own->y > 0) {
                // The smaller ratio makes the longer side fill the square, enlarging small
                // pictures too: 200 x 100 scales by 0.48 to 96 x 48. Without a known size the full
                // square is used.
                float scale = std::min(kPicture / own->x, kPicture / own->y);
                size = {own->x * scale, own->y * scale};
            }
            DrawItem picture;
            picture.kind = DrawItem::Kind::Sprite;
            picture.sprite = path;
            picture.size = size;
            // Centred across the cell and within the square: the 96 x 48 picture starts 40 px from
            // the cell's left and 6 + 24 = 30 px from its top.
            picture.position = {x + (kCellWidth - size.x) / 2, y + 6 + (kPicture - size.y) / 2};
            list.items.push_back(picture);
            auto [folder, name] = Lines(path);
            list.items.push_back(Label(folder, x + 4, y + kPicture + 10, present ? ink : Color{1, 1, 1, 1}));
            list.items.push_back(Label(present ? name : name + " (missing)", x + 4, y + kPicture + 28,
                                       present ? ink : Color{1, 1, 1, 1}));
        }
        drawer.Draw(list, assets);
        // SDL may hold drawing commands back, so presenting makes sure they have reached the
        // surface before it is saved.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    TTF_Quit();
    std::error_code ec;
    // A folder that cannot be made does not throw; the save below then fails and reports the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int saved = IMG_SavePNG(surface, file.string().c_str());
    std::string reason = saved != 0 ? std::string(IMG_GetError()) : std::string();
    SDL_FreeSurface(surface);
    if (saved != 0) return fail(reason);
    // Written only on success; a failed call leaves the caller's count as it was.
    if (missing) *missing = absent;
    return true;
}

}  // namespace engine
