/*
 * Draws text by rendering each run of one colour to a texture and copying it to the SDL renderer.
 * Measure, Draw and DrawLabel all pass their text through Filter first, so a size is computed from
 * the same characters that are drawn. Filter asks Provided about glyphs, Font opens the one chosen
 * file once per size, and Render keeps finished textures in lines_. EndFrame advances the frame
 * counter that dates those textures, so without a call per frame none of them would ever be freed
 * before the destructor.
 */
#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// Glyph coverage is asked at this one size and the answer is used for every size.
constexpr int kProbeSize = 32;
// Counted in EndFrame calls. The sweep runs at every 60th, so a texture goes 121 to 180 frames
// after its last use.
constexpr std::uint64_t kKeepFrames = 120;

// The code point at text[i] and its length in bytes; length 0 for an invalid sequence.
std::uint32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    // The bounds test comes first, so a sequence cut off at the end of the text is rejected
    // without reading past it.
    auto cont = [&](std::size_t k) {
        return i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    };
    unsigned char c = static_cast<unsigned char>(text[i]);
    length = 0;
    if (c < 0x80) {
        length = 1;
        return c;
    }
    // Lead bytes C0 and C1 are excluded because they could only spell ASCII in two bytes. For
    // example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (c >= 0xC2 && c <= 0xDF && cont(1)) {
        length = 2;
        return ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
    }
    if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
        std::uint32_t cp = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
        // Overlong forms and surrogates are invalid UTF-8; length is still 0 here, which is what
        // tells the caller, not the returned 0.
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        length = 3;
        return cp;
    }
    if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        std::uint32_t cp = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) |
                           ((text[i + 2] & 0x3Fu) << 6) | (text[i + 3] & 0x3Fu);
        // Rejects overlong forms and values past the last code point, which lead byte F4 can still
        // reach.
        if (cp < 0x10000 || cp > 0x10FFFF) return 0;
        length = 4;
        return cp;
    }
    return 0;
}

SDL_Color ToSdl(const Color& c) {
    // Clamped before the conversion, since a value outside 0 to 255 would wrap in a Uint8. A
    // channel of 0.5 becomes 127.5 and rounds to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::string& font_file, const std::string& fallback)
    : renderer_(renderer) {
    // The first candidate that opens wins. Its probe font goes into fonts_, so Font(32) reuses it
    // and the destructor closes it with the rest.
    for (const std::string& candidate : {font_file, fallback}) {
        if (candidate.empty()) continue;
        if (TTF_Font* probe = TTF_OpenFont(candidate.c_str(), kProbeSize)) {
            file_ = candidate;
            fonts_[kProbeSize] = probe;
            break;
        }
        Log::Error("font " + candidate + " cannot be opened: " + TTF_GetError());
    }
    if (file_.empty()) Log::Error("no font for texts; texts are not drawn");
}

SdlText::~SdlText() {
    // Textures belong to the renderer and fonts to SDL_ttf, so this object has to go before the
    // renderer is destroyed and before TTF_Quit.
    for (auto& [key, line] : lines_)
        if (line.texture) SDL_DestroyTexture(line.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
}

TTF_Font* SdlText::Font(int size) {
    if (file_.empty()) return nullptr;
    // The clamped size is also the cache key, so sizes 0 and 1 share one font.
    size = std::clamp(size, 1, 512);
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file_.c_str(), size);
    if (!font) {
        Log::Error("font " + file_ + " cannot be opened at size " + std::to_string(size) + ": " +
                   TTF_GetError());
        return nullptr;
    }
    fonts_[size] = font;
    return font;
}

// Both answers are remembered, so each code point costs one font lookup. Without a usable font the
// answer is false.
bool SdlText::Provided(std::uint32_t code_point) {
    if (auto it = provided_.find(code_point); it != provided_.end()) return it->second;
    TTF_Font* font = Font(kProbeSize);
    bool provided = font && TTF_GlyphIsProvided32(font, code_point) != 0;
    provided_[code_point] = provided;
    return provided;
}

std::string SdlText::Filter(std::string_view text, std::vector<std::size_t>* offsets) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        std::uint32_t cp = Decode(text, i, length);
        if (length == 0) {
            // 0xFFFFFFFF lies above every code point, so it can stand for "bad bytes" in reported_
            // and limit this warning to one per object.
            if (reported_.insert(0xFFFFFFFFu).second)
                Log::Warning("a text holds bytes that are not UTF-8; they are left out");
            // Moving on by one byte lets decoding find its place again at the next valid
            // character.
            ++i;
            continue;
        }
        // Drops the control ranges 0x00 to 0x1F (except '\n') and 0x7F to 0x9F, so a tab
        // disappears too.
        bool keep = cp == '\n' || (cp >= 0x20 && cp != 0x7F && (cp < 0x80 || cp >= 0xA0));
        if (keep && cp != '\n' && cp != ' ' && !Provided(cp)) {
            keep = false;
            if (reported_.insert(cp).second) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
                Log::Warning("font " + file_ + " has no glyph for " + code + " \"" +
                             std::string(text.substr(i, length)) + "\"; it is left out");
            }
        }
        if (keep) {
            // Offsets are recorded per byte and rise strictly, which the binary searches in Draw
            // depend on. "a\tb" gives "ab" with offsets 0 and 2.
            for (std::size_t k = 0; k < length; ++k) {
                out.push_back(text[i + k]);
                if (offsets) offsets->push_back(i + k);
            }
        }
        i += length;
    }
    return out;
}

Vec2 SdlText::Measure(std::string_view text, int font_size) {
    TTF_Font* font = Font(font_size);
    if (!font || text.empty()) return {};
    std::string kept = Filter(text, nullptr);
    int widest = 0, lines = 0;
    std::size_t start = 0;
    // Each '\n' opens another line, even an empty one: "ab\n" counts as two lines, and a text
    // whose characters were all filtered out still has the height of one.
    while (true) {
        std::size_t end = kept.find('\n', start);
        std::string line = kept.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

// The returned pointer refers into lines_; it survives later insertions, but not the removal of
// its entry by EndFrame.
const SdlText::Line* SdlText::Render(const std::string& text, int size, SDL_Color color) {
    char key_head[32];
    // Alpha is left out of the key, so a fading text keeps using one texture. Red "Hi" at size 24
    // has the key "24|ff0000|Hi".
    std::snprintf(key_head, sizeof key_head, "%d|%02x%02x%02x|", size, color.r, color.g, color.b);
    std::string key = key_head + text;
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.used = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Line line;
    line.used = frame_;
    if (TTF_Font* font = Font(size)) {
        SDL_Color opaque{color.r, color.g, color.b, 255};
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), opaque)) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            line.w = surface->w;
            line.h = surface->h;
            SDL_FreeSurface(surface);
            if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is stored as well, with a null texture, so it is not tried again each
    // frame while the text stays in use.
    auto& stored = lines_[key] = line;
    return stored.texture ? &stored : nullptr;
}

void SdlText::Draw(const DrawItem& item) {
    TTF_Font* font = Font(item.font_size);
    if (!font || item.text.empty()) return;
    std::vector<std::size_t> offsets;
    std::string kept = Filter(item.text, &offsets);
    // Runs are given in bytes of the original text, hence the original offset. Where runs overlap,
    // the first one listed wins.
    auto colour_at = [&](std::size_t original) {
        for (const auto& run : item.runs)
            if (original >= run.begin && original < run.end) return run.color;
        return item.color;
    };
    const int skip = TTF_FontLineSkip(font);
    const SDL_FPoint centre{item.position.x + item.size.x / 2, item.position.y + item.size.y / 2};
    // The item's lines, or one for each '\n' when it has none.
    std::vector<DrawItem::Line> lines = item.lines;
    if (lines.empty())
        for (std::size_t begin = 0, k = 0;; ++k) {
            std::size_t end = item.text.find('\n', begin);
            std::size_t stop = end == std::string::npos ? item.text.size() : end;
            // With a line skip of 30 the third line starts 60 pixels below the item's top.
            lines.push_back({begin, stop, {0, static_cast<float>(skip) * static_cast<float>(k)}});
            if (end == std::string::npos) break;
            begin = end + 1;
        }
    float x = 0, y = 0;
    auto draw = [&](std::size_t begin, std::size_t end, const Color& colour) {
        if (end <= begin || colour.a <= 0) return;
        SDL_Color c = ToSdl(colour);
        const Line* line = Render(kept.substr(begin, end - begin), item.font_size, c);
        if (!line) return;
        // The texture is shared through the cache and keeps the alpha of its last use, so it is
        // set before each copy.
        SDL_SetTextureAlphaMod(line->texture, c.a);
        SDL_FRect dst{x, y, static_cast<float>(line->w), static_cast<float>(line->h)};
        if (item.rotation == 0) {
            SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
        } else {
            // SDL takes the pivot relative to the target's corner. With the item's centre at x 200
            // and a segment at x 150 it is 50, so all segments turn as one block.
            SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
            SDL_RenderCopyExF(renderer_, line->texture, nullptr, &dst, item.rotation, &pivot, SDL_FLIP_NONE);
        }
        // The next segment of the line starts where this one ended.
        x += static_cast<float>(line->w);
    };
    for (const DrawItem::Line& text_line : lines) {
        x = item.position.x + text_line.offset.x;
        y = item.position.y + text_line.offset.y;
        // The kept bytes of this line, cut where the colour changes (at the first byte of a
        // character).
        std::size_t first =
            std::lower_bound(offsets.begin(), offsets.end(), text_line.begin) - offsets.begin();
        std::size_t last = std::lower_bound(offsets.begin(), offsets.end(), text_line.end) - offsets.begin();
        // Nothing of the line was kept; offsets[first] might not exist.
        if (first >= last) continue;
        std::size_t segment = first;
        Color segment_colour = colour_at(offsets[first]);
        for (std::size_t i = first; i < last; ++i) {
            // Continuation bytes are passed over, so a colour change inside a character cannot
            // split it into invalid UTF-8.
            if ((static_cast<unsigned char>(kept[i]) & 0xC0) == 0x80) continue;
            Color c = colour_at(offsets[i]);
            if (!(c == segment_colour)) {
                draw(segment, i, segment_colour);
                segment = i;
                segment_colour = c;
            }
        }
        draw(segment, last, segment_colour);
    }
}

void SdlText::DrawLabel(std::string_view text, int font_size, SDL_Color color, Vec2 centre, Vec2 room,
                        float rotation) {
    std::string kept = Filter(text, nullptr);
    if (kept.empty() || room.x <= 1 || room.y <= 1) return;
    const Line* line = Render(kept, font_size, color);
    if (!line || line->w <= 0 || line->h <= 0) return;
    // The 1 keeps small labels from being enlarged. A 200 x 40 picture in a room of 100 x 30 gets
    // min(1, 0.5, 0.75) = 0.5.
    float scale =
        std::min({1.0f, room.x / static_cast<float>(line->w), room.y / static_cast<float>(line->h)});
    SDL_FRect dst{centre.x - line->w * scale / 2, centre.y - line->h * scale / 2, line->w * scale,
                  line->h * scale};
    SDL_SetTextureAlphaMod(line->texture, color.a);
    SDL_RenderCopyExF(renderer_, line->texture, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

void SdlText::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.used > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
