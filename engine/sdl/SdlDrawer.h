#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"

namespace engine {

class Assets;
class SdlText;

// Draws a frame's draw list onto an SDL renderer (the virtual screen's target): sprites from
// their PNG files when they exist, otherwise a placeholder (a rounded box in a colour of its own
// with a short label from the path), filled rectangles, and texts.
class SdlDrawer {
  public:
    // `cache_bytes`: the bound of the picture cache, in bytes of pixels.
    SdlDrawer(SDL_Renderer* renderer, SdlText& text, std::size_t cache_bytes = kCacheBytes);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, Assets& assets);

    // "logo/maker" -> "maker", shortened to a few characters.
    static std::string PlaceholderLabel(const std::string& sprite_path);
    // A colour of the path's own, the same at every run.
    static SDL_Color PlaceholderColor(const std::string& sprite_path);
    // The pixel size an SVG is rasterised at for a drawn size: rounded up to the next step
    // (8 px below 64, then 1/8 of the power of two below it), at least 1, at most 4096.
    static int RasterSide(float drawn);

    static constexpr std::size_t kCacheBytes = 192u << 20;
    // What the cache holds now; for tests and measurements.
    std::size_t CachedPictures() const { return pictures_.size(); }
    std::size_t CachedBytes() const { return cached_bytes_; }
    // How many SVG rasterisations have been made since the start.
    std::size_t Rasterised() const { return rasterised_; }

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // none: draw the placeholder
        std::size_t bytes = 0;
        std::list<std::string>::iterator used;  // place in the use order, newest first
    };
    SDL_Texture* Find(const DrawItem& item, Assets& assets);
    SDL_Texture* Load(const std::string& sprite_path, const std::string& file, bool svg, int w, int h,
                      bool grayscale, Assets& assets);
    void Evict(std::size_t incoming);
    void DrawSprite(const DrawItem& item, Assets& assets);
    void DrawPlaceholder(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    static SDL_Rect ClipRect(const DrawItem& item);

    SDL_Renderer* renderer_;
    SdlText& text_;
    std::unordered_map<std::string, Picture> pictures_;
    std::list<std::string> use_order_;
    std::size_t cache_bytes_;
    std::size_t cached_bytes_ = 0;
    std::size_t rasterised_ = 0;
    std::set<std::string> failed_;  // sprite paths whose picture was reported as unusable or missing
};

}  // namespace engine
