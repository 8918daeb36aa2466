/*
 * Paints a draw list through an SDL renderer, in list order, clipping items to their masks and
 * leaving out those with unusable geometry. Sprites go through a texture cache bounded in bytes,
 * which drops the least recently used first; a sprite that yields no texture becomes a coloured
 * box labelled with its name. SVGs are cached per rounded drawn size, other pictures once for all
 * sizes, and grey variants apart from coloured ones. Textures belong to the cache, so the drawer
 * must be destroyed before its renderer.
 */
#include "engine/sdl/SdlDrawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/sdl/SdlText.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Scales a colour by a tint, each tint part held to 0..1. Red, green and blue are cut to whole
// numbers while alpha is rounded.
SDL_Color Multiply(SDL_Color a, const Color& tint) {
    return {static_cast<Uint8>(a.r * std::clamp(tint.r, 0.0f, 1.0f)),
            static_cast<Uint8>(a.g * std::clamp(tint.g, 0.0f, 1.0f)),
            static_cast<Uint8>(a.b * std::clamp(tint.b, 0.0f, 1.0f)), Channel(tint.a * (a.a / 255.0f))};
}

// A filled rounded rectangle as a triangle fan, turned about its centre.
void FillRoundedBox(SDL_Renderer* renderer, SDL_FPoint centre, float w, float h, float radius, float rotation,
                    SDL_Color color) {
    // A radius over half the shorter side would make the corner arcs overlap; a negative one
    // becomes a square corner.
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    constexpr int kArc = 6;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(4 * (kArc + 1) + 1);
    float c = std::cos(rotation * kPi / 180), s = std::sin(rotation * kPi / 180);
    // Takes a point relative to the centre, turns it and then moves it into place. With y pointing
    // down, a positive angle turns clockwise.
    auto put = [&](float x, float y) {
        SDL_Vertex v;
        v.position = {centre.x + x * c - y * s, centre.y + x * s + y * c};
        v.color = color;
        v.tex_coord = {0, 0};
        vertices.push_back(v);
    };
    put(0, 0);
    // The centres of the corner arcs lie this far from the middle: a 100 x 40 box with radius 10
    // has them at 40 and 10. With radius 0 each arc collapses into its corner, leaving a plain
    // rectangle.
    const float hx = w / 2 - radius, hy = h / 2 - radius;
    // Each corner holds its arc's centre and starting angle. The order walks the outline in one
    // direction, so neighbouring vertices are neighbours on the edge.
    const float corners[4][3] = {{hx, hy, 0}, {-hx, hy, 90}, {-hx, -hy, 180}, {hx, -hy, 270}};
    for (const auto& corner : corners)
        for (int i = 0; i <= kArc; ++i) {
            float a = (corner[2] + 90.0f * i / kArc) * kPi / 180;
            put(corner[0] + radius * std::cos(a), corner[1] + radius * std::sin(a));
        }
    std::vector<int> indices;
    const int ring = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        // The modulo closes the ring: of 28 outline points, the last triangle joins vertex 28 back
        // to vertex 1.
        indices.push_back(1 + (i + 1) % ring);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlText& text, std::size_t cache_bytes)
    : renderer_(renderer), text_(text), cache_bytes_(cache_bytes) {}

SdlDrawer::~SdlDrawer() {
    for (auto& [path, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

std::string SdlDrawer::PlaceholderLabel(const std::string& sprite_path) {
    // Without a slash the search gives npos, and adding 1 wraps to 0, which keeps the whole name.
    std::string name = sprite_path.substr(sprite_path.find_last_of('/') + 1);
    if (name.size() > 4 && (name.compare(name.size() - 4, 4, ".png") == 0 || Assets::IsSvg(name)))
        name.resize(name.size() - 4);
    // At most 10 characters, cut at a character boundary.
    std::size_t chars = 0, cut = name.size();
    // Only bytes that start a character are counted, and the eleventh such byte is the cut:
    // hero_knight_blue becomes hero_knigh.
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && chars++ == 10) {
            cut = i;
            break;
        }
    return name.substr(0, cut);
}

SDL_Color SdlDrawer::PlaceholderColor(const std::string& sprite_path) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : sprite_path)
        h = (h ^ c) * 16777619u;
    // A hue from the hash, at a middle saturation and value, so labels stay readable.
    float hue = static_cast<float>(h % 360), sat = 0.45f, val = 0.80f;
    // With these constants chroma is 0.36 and m is 0.44, so channels fall between 112 and 204. A
    // hue of 90 lies in sector 1 with x = 0.18 and gives 158, 204, 112.
    float chroma = val * sat, x = chroma * (1 - std::fabs(std::fmod(hue / 60, 2.0f) - 1)), m = val - chroma;
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue / 60) % 6;
    switch (sector) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    return {Channel(r + m), Channel(g + m), Channel(b + m), 255};
}

namespace {

// The luminance of a colour (Rec. 601 weights), as one grey channel.
Uint8 Luminance(Uint8 r, Uint8 g, Uint8 b) {
    // The weights add up to 1000, so white stays 255; adding 500 rounds to the nearest value.
    return static_cast<Uint8>((299 * r + 587 * g + 114 * b + 500) / 1000);
}

// The picture's pixels in 32-bit RGBA: a PNG as it is, an SVG rasterised to fit w x h.
SDL_Surface* LoadSurface(const std::string& file, bool svg, int w, int h) {
    SDL_Surface* raw = nullptr;
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            raw = IMG_LoadSizedSVG_RW(rw, w, h);
            // The sized SVG loader leaves the stream open, so it is closed here whether or not
            // loading worked.
            SDL_RWclose(rw);
        }
    } else {
        raw = IMG_Load(file.c_str());
    }
    if (!raw) return nullptr;
    // One fixed layout of four bytes per pixel, which MakeGray relies on. The caller owns the
    // surface returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

void MakeGray(SDL_Surface* rgba) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes.
        auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            Uint8* p = row + 4 * x;  // R, G, B, A in memory
            p[0] = p[1] = p[2] = Luminance(p[0], p[1], p[2]);
        }
    }
    SDL_UnlockSurface(rgba);
}

}  // namespace

// Rounds a drawn side up to a coarse step, so an SVG whose size changes slightly reuses its cached
// raster and is shrunk rather than stretched. Up to 64 the step is 8; above that it is an eighth
// of the largest power of two that fits: 100 becomes 104, and 300 becomes 320 with a step of 32.
int SdlDrawer::RasterSide(float drawn) {
    // Written as a negation so that a value that is not a number also ends here.
    if (!(drawn >= 1)) return 1;
    if (drawn >= 4096) return 4096;
    int side = static_cast<int>(std::ceil(drawn));
    int step = 8;
    if (side > 64) {
        int power = 64;
        while (power * 2 <= side)
            power *= 2;
        step = power / 8;
    }
    return std::min(4096, (side + step - 1) / step * step);
}

void SdlDrawer::Evict(std::size_t incoming) {
    // Stops once the cache is empty, so a picture bigger than the whole budget is still kept,
    // alone.
    while (!use_order_.empty() && cached_bytes_ + incoming > cache_bytes_) {
        // Looked up before the pop, which destroys the key string.
        auto it = pictures_.find(use_order_.back());
        use_order_.pop_back();
        if (it == pictures_.end()) continue;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        cached_bytes_ -= it->second.bytes;
        pictures_.erase(it);
    }
}

SDL_Texture* SdlDrawer::Load(const std::string& sprite_path, const std::string& file, bool svg, int w, int h,
                             bool grayscale, Assets& assets) {
    std::optional<std::filesystem::path> path = assets.Resolve(file);
    if (!path) return nullptr;  // a refused path is logged by the lookup
    SDL_Surface* surface = LoadSurface(path->string(), svg, w, h);
    // Counts attempts, including those that fail.
    if (svg) ++rasterised_;
    if (!surface) {
        // The insert succeeds only the first time, which limits the log to one line per sprite.
        if (failed_.insert(sprite_path).second)
            Log::Error("sprite " + sprite_path + ": " + file + " cannot be " + (svg ? "drawn" : "loaded") +
                       ": " + IMG_GetError() + "; drawn as a placeholder");
        return nullptr;
    }
    if (grayscale) MakeGray(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SdlDrawer::Find(const DrawItem& item, Assets& assets) {
    const std::string& sprite_path = item.sprite;
    std::optional<std::string> file = assets.SpriteFile(sprite_path);
    if (!file) {
        if (failed_.insert(sprite_path).second)
            Log::Warning("sprite " + sprite_path + " has no picture (sprites/" + sprite_path +
                         ".svg or .png); drawn as a placeholder");
        // Nothing is cached for a sprite without a file, so the file is looked for again at the
        // next draw; only the warning is held back.
        return nullptr;
    }
    const bool svg = Assets::IsSvg(*file);
    int w = 0, h = 0;
    // The line break separates the path from the variant. A grey SVG ui/gear drawn at 100 x 50
    // gets the path, a line break and (grey)104x56; a PNG has no size in its key.
    std::string key = sprite_path + (item.grayscale ? "\n(grey)" : "\n");
    if (svg) {
        w = RasterSide(item.size.x);
        h = RasterSide(item.size.y);
        key += std::to_string(w) + "x" + std::to_string(h);
    }
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        // Splicing moves the node to the front without invalidating the stored iterator.
        use_order_.splice(use_order_.begin(), use_order_, it->second.used);
        return it->second.texture;
    }
    Picture picture;
    // A null result is cached too, at zero bytes, so a broken file is not read again on every
    // frame while its entry lasts.
    picture.texture = Load(sprite_path, *file, svg, w, h, item.grayscale, assets);
    if (picture.texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(picture.texture, nullptr, nullptr, &tw, &th);
        picture.bytes = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4;
    }
    // Room is made before the new entry joins the list, so it cannot be evicted itself. A later
    // lookup may destroy the texture returned, so it is to be used at once rather than kept.
    Evict(picture.bytes);
    use_order_.push_front(key);
    picture.used = use_order_.begin();
    cached_bytes_ += picture.bytes;
    return pictures_.emplace(std::move(key), picture).first->second.texture;
}

void SdlDrawer::Draw(const DrawList& list, Assets& assets) {
    // The clip rectangle changes only between items of different masks.
    std::optional<SDL_Rect> clip;
    for (const DrawItem& item : list.items) {
        std::optional<SDL_Rect> wanted;
        if (item.clipped) {
            wanted = ClipRect(item);
            // An empty mask hides the item entirely, so the renderer's clip is left as it was.
            if (wanted->w <= 0 || wanted->h <= 0) continue;
        }
        if (wanted.has_value() != clip.has_value() || (wanted && !SDL_RectEquals(&*wanted, &*clip))) {
            clip = wanted;
            SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        }
        // Nothing to show, or a broken place (not a number): left out rather than drawn anywhere.
        if (!std::isfinite(item.position.x) || !std::isfinite(item.position.y) ||
            !std::isfinite(item.rotation))
            continue;
        // Text passes whatever its size; sprites and rectangles need a finite, positive one.
        if (item.kind != DrawItem::Kind::Text &&
            !(item.size.x > 0 && item.size.y > 0 && std::isfinite(item.size.x) && std::isfinite(item.size.y)))
            continue;
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
                DrawSprite(item, assets);
                break;
            case DrawItem::Kind::Rect:
                DrawRect(item);
                break;
            case DrawItem::Kind::Text:
                text_.Draw(item);
                break;
        }
    }
    // The clip is renderer state and would otherwise cut whatever is drawn next.
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
}

SDL_Rect SdlDrawer::ClipRect(const DrawItem& item) {
    // Whole pixels that cover the rectangle; empty for an empty or broken one.
    const float x0 = std::floor(item.clip_position.x), y0 = std::floor(item.clip_position.y);
    // The start is rounded down and the end up: a mask at 10.4 that is 5.2 wide covers pixels 10
    // to 16, a width of 6.
    const float x1 = std::ceil(item.clip_position.x + item.clip_size.x);
    const float y1 = std::ceil(item.clip_position.y + item.clip_size.y);
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)) || x1 <= x0 ||
        y1 <= y0)
        return SDL_Rect{0, 0, 0, 0};
    // Converting a float outside the range of int is undefined, so values are bounded first; the
    // limit also keeps the differences below within int.
    auto bound = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    return SDL_Rect{bound(x0), bound(y0), bound(x1) - bound(x0), bound(y1) - bound(y0)};
}

void SdlDrawer::DrawSprite(const DrawItem& item, Assets& assets) {
    // Checked before the lookup, so an invisible sprite neither loads a file nor evicts another
    // picture.
    if (item.color.a <= 0) return;
    // A picture without a sprite is a plain panel of its colour.
    if (item.sprite.empty()) return DrawRect(item);
    SDL_Texture* texture = Find(item, assets);
    if (!texture) return DrawPlaceholder(item);
    // The tint stays on the texture, which several items may share, so it is set again for each
    // draw.
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
    SDL_FRect dst{item.position.x, item.position.y, item.size.x, item.size.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, item.rotation, nullptr,
                      item.flip_x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawer::DrawPlaceholder(const DrawItem& item) {
    const std::string& key = item.sprite;
    SDL_Color base = Multiply(PlaceholderColor(key), item.color);
    // Greyed after tinting, so the grey reflects the colour that would have been shown.
    if (item.grayscale) base.r = base.g = base.b = Luminance(base.r, base.g, base.b);
    SDL_Color edge{static_cast<Uint8>(base.r * 0.55f), static_cast<Uint8>(base.g * 0.55f),
                   static_cast<Uint8>(base.b * 0.55f), base.a};
    SDL_FPoint centre{item.position.x + item.size.x / 2, item.position.y + item.size.y / 2};
    float w = item.size.x, h = item.size.y;
    float radius = std::min(w, h) * 0.18f;
    float border = std::clamp(std::min(w, h) * 0.04f, 1.0f, 6.0f);
    FillRoundedBox(renderer_, centre, w, h, radius, item.rotation, edge);
    // The lighter box lies inside the darker one and leaves it visible as a border. At 100 x 100
    // the border is 4, so the inner box is 92 x 92 with its radius cut from 18 to 14, which keeps
    // the band even around the corners.
    FillRoundedBox(renderer_, centre, w - 2 * border, h - 2 * border, radius - border, item.rotation, base);
    float luminance = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
    // Dark text on light boxes and light text on dark ones; it takes the box's alpha so both fade
    // together.
    SDL_Color ink = luminance > 140 ? SDL_Color{30, 30, 30, base.a} : SDL_Color{250, 250, 250, base.a};
    int size = static_cast<int>(std::clamp(h * 0.3f, 10.0f, 64.0f));
    text_.DrawLabel(PlaceholderLabel(key), size, ink, {centre.x, centre.y}, {w * 0.88f, h * 0.6f},
                    item.rotation);
}

void SdlDrawer::DrawRect(const DrawItem& item) {
    if (item.color.a <= 0) return;
    SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
    if (item.grayscale) c.r = c.g = c.b = Luminance(c.r, c.g, c.b);
    SDL_FPoint centre{item.position.x + item.size.x / 2, item.position.y + item.size.y / 2};
    if (item.rotation == 0) {
        // Without blending the renderer would ignore the alpha and paint the rectangle opaque.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect r{item.position.x, item.position.y, item.size.x, item.size.y};
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        // SDL's rectangle fill cannot be turned, so a rotated one is built from triangles with
        // square corners.
        FillRoundedBox(renderer_, centre, item.size.x, item.size.y, 0, item.rotation, c);
    }
}

}  // namespace engine
