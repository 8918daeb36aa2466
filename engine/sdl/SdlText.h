#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

// Texts in one font file (a CJK-capable one by default): measuring and drawing with colour runs.
// A text item is drawn line by line as the UI laid it out (DrawItem::lines). A character the font
// has no glyph for is logged once and left out, in measuring and drawing alike.
class SdlText {
  public:
    // Opens the font, falling back to `fallback` when `font_file` cannot be opened; Ok() tells
    // whether either could (otherwise texts are not drawn, with one error line).
    SdlText(SDL_Renderer* renderer, const std::string& font_file, const std::string& fallback);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool Ok() const { return !file_.empty(); }
    const std::string& FontFile() const { return file_; }

    // The size of a text block in pixels: its widest line by its lines' height.
    Vec2 Measure(std::string_view text, int font_size);
    // Draws a text item at its position; colours by its runs, the item colour elsewhere.
    void Draw(const DrawItem& item);
    // Draws one line in one colour centred on `centre`, scaled down to fit `room`, turned by
    // `rotation` degrees clockwise (placeholder labels).
    void DrawLabel(std::string_view text, int font_size, SDL_Color color, Vec2 centre, Vec2 room,
                   float rotation);

    // Frees the line pictures not drawn for a while; call once a frame.
    void EndFrame();

  private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    TTF_Font* Font(int size);
    // The text without the characters the font lacks (and without other control characters
    // than '\n'), with each kept byte's offset in the original.
    std::string Filter(std::string_view text, std::vector<std::size_t>* offsets);
    bool Provided(std::uint32_t code_point);
    const Line* Render(const std::string& text, int size, SDL_Color color);

    SDL_Renderer* renderer_;
    std::string file_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::uint32_t, bool> provided_;
    std::set<std::uint32_t> reported_;
    std::unordered_map<std::string, Line> lines_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
