#pragma once
#include <SDL.h>

#include <map>
#include <string>

#include "engine/DrawList.h"

namespace engine {

class Assets;
class SdlText;

// Draws a frame's draw list onto an SDL renderer (the virtual screen's target): sprites from
// their PNG files when they exist, otherwise a placeholder (a rounded box in a colour of its own
// with a short label from the path), filled rectangles, and texts.
class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, SdlText& text);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, Assets& assets);

    // "logo/maker" -> "maker", shortened to a few characters.
    static std::string PlaceholderLabel(const std::string& sprite_path);
    // A colour of the path's own, the same at every run.
    static SDL_Color PlaceholderColor(const std::string& sprite_path);

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // none: draw the placeholder
    };
    const Picture& Find(const std::string& sprite_path, bool grayscale, Assets& assets);
    void DrawSprite(const DrawItem& item, Assets& assets);
    void DrawPlaceholder(const DrawItem& item);
    void DrawRect(const DrawItem& item);

    SDL_Renderer* renderer_;
    SdlText& text_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace engine
