#include "engine/nrbf/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine::nrbf {

int Utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t c = b(0);
    if (c < 0x80) return 1;
    int n;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (text.size() < static_cast<std::size_t>(n)) return 0;
    for (int i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* const end = p + text.size();
    auto continuation = [](std::uint8_t b) { return (b & 0xC0) == 0x80; };
    while (p < end) {
        // Plain ASCII runs are the common case: sixteen bytes at a time while no top bit is set.
        while (end - p >= 16) {
            std::uint64_t a, b;
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + 8, 8);
            if ((a | b) & 0x8080808080808080u) break;
            p += 16;
        }
        if (p == end) break;
        const std::uint8_t c = *p;
        if (c < 0x80) {
            ++p;
        } else if (c < 0xC2) {
            return false;
        } else if (c < 0xE0) {
            if (end - p < 2 || !continuation(p[1])) return false;
            p += 2;
        } else if (c < 0xF0) {
            if (end - p < 3 || !continuation(p[1]) || !continuation(p[2])) return false;
            const std::uint32_t cp =
                (std::uint32_t{c & 0x0Fu} << 12) | (std::uint32_t{p[1] & 0x3Fu} << 6) | (p[2] & 0x3Fu);
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            p += 3;
        } else if (c < 0xF5) {
            if (end - p < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3]))
                return false;
            const std::uint32_t cp = (std::uint32_t{c & 0x07u} << 18) | (std::uint32_t{p[1] & 0x3Fu} << 12) |
                                     (std::uint32_t{p[2] & 0x3Fu} << 6) | (p[3] & 0x3Fu);
            if (cp < 0x10000 || cp > 0x10FFFF) return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace engine::nrbf
