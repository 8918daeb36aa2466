#include "engine/nrbf/Utf8.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

namespace {

bool IsValidUtf8Scalar(std::string_view text) {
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

#if defined(__x86_64__) || defined(__i386__)
// Sixteen bytes at a time (the method of Keiser and Lemire): three table lookups on the nibbles
// of each byte and the byte before it flag every error a pair of bytes can show (a lead byte
// not followed by its continuations, a continuation without a lead, the overlong forms, the
// surrogates, past U+10FFFF); a third or fourth byte must then be a continuation exactly where
// a three- or four-byte lead stands two or three places before.
constexpr std::uint8_t kTooShort = 1 << 0;
constexpr std::uint8_t kTooLong = 1 << 1;
constexpr std::uint8_t kOverlong3 = 1 << 2;
constexpr std::uint8_t kTooLarge = 1 << 3;
constexpr std::uint8_t kSurrogate = 1 << 4;
constexpr std::uint8_t kOverlong2 = 1 << 5;
constexpr std::uint8_t kTooLarge1000 = 1 << 6;
constexpr std::uint8_t kOverlong4 = 1 << 6;
constexpr std::uint8_t kTwoConts = 1 << 7;
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("ssse3"))) inline __m128i Table(std::uint8_t a0, std::uint8_t a1, std::uint8_t a2,
                                                      std::uint8_t a3, std::uint8_t a4, std::uint8_t a5,
                                                      std::uint8_t a6, std::uint8_t a7, std::uint8_t a8,
                                                      std::uint8_t a9, std::uint8_t a10, std::uint8_t a11,
                                                      std::uint8_t a12, std::uint8_t a13, std::uint8_t a14,
                                                      std::uint8_t a15) {
    return _mm_setr_epi8(
        static_cast<char>(a0), static_cast<char>(a1), static_cast<char>(a2), static_cast<char>(a3),
        static_cast<char>(a4), static_cast<char>(a5), static_cast<char>(a6), static_cast<char>(a7),
        static_cast<char>(a8), static_cast<char>(a9), static_cast<char>(a10), static_cast<char>(a11),
        static_cast<char>(a12), static_cast<char>(a13), static_cast<char>(a14), static_cast<char>(a15));
}

__attribute__((target("ssse3"))) inline __m128i HighNibbles(__m128i v) {
    return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F));
}

// The errors of the sixteen bytes `in` after the sixteen bytes `before`.
__attribute__((target("ssse3"))) inline __m128i BlockErrors(__m128i in, __m128i before) {
    const __m128i prev1 = _mm_alignr_epi8(in, before, 15);
    const __m128i byte1High = _mm_shuffle_epi8(
        Table(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTwoConts,
              kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
              kTooShort | kOverlong3 | kSurrogate, kTooShort | kTooLarge | kTooLarge1000 | kOverlong4),
        HighNibbles(prev1));
    constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
    const __m128i byte1Low =
        _mm_shuffle_epi8(Table(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry,
                               kCarry, kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
                               kLarge, kLarge, kLarge | kSurrogate, kLarge, kLarge),
                         _mm_and_si128(prev1, _mm_set1_epi8(0x0F)));
    constexpr std::uint8_t kCont = kTooLong | kOverlong2 | kTwoConts;
    const __m128i byte2High =
        _mm_shuffle_epi8(Table(kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
                               kTooShort, kCont | kOverlong3 | kTooLarge1000 | kOverlong4,
                               kCont | kOverlong3 | kTooLarge, kCont | kSurrogate | kTooLarge,
                               kCont | kSurrogate | kTooLarge, kTooShort, kTooShort, kTooShort, kTooShort),
                         HighNibbles(in));
    const __m128i special = _mm_and_si128(_mm_and_si128(byte1High, byte1Low), byte2High);
    // A third byte must follow a lead of three or four bytes, a fourth one of four.
    const __m128i third =
        _mm_subs_epu8(_mm_alignr_epi8(in, before, 14), _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m128i fourth =
        _mm_subs_epu8(_mm_alignr_epi8(in, before, 13), _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m128i must = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
    return _mm_xor_si128(must, special);
}

// Nonzero when the block ends inside a character (one of its last three bytes leads past it).
__attribute__((target("ssse3"))) inline __m128i EndsInside(__m128i in) {
    const __m128i last = Table(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                               0xF0 - 1, 0xE0 - 1, 0xC0 - 1);
    return _mm_subs_epu8(in, last);
}

// The state between blocks: the errors so far, the block before, and whether it ended inside a
// character.
struct Blocks {
    __m128i error;
    __m128i before;
    __m128i open;
};

__attribute__((target("ssse3"))) inline void Block(Blocks& b, __m128i in) {
    if (_mm_movemask_epi8(in) == 0) {
        b.error = _mm_or_si128(b.error, b.open);
        b.open = _mm_setzero_si128();
    } else {
        b.error = _mm_or_si128(b.error, BlockErrors(in, b.before));
        b.open = EndsInside(in);
    }
    b.before = in;
}

__attribute__((target("ssse3"))) bool IsValidUtf8Ssse3(const std::uint8_t* p, std::size_t size) {
    Blocks b{_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16)
        Block(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    if (i < size) {
        // The rest padded with zeros, which end every character the rest leaves open.
        alignas(16) std::uint8_t rest[16] = {};
        std::memcpy(rest, p + i, size - i);
        Block(b, _mm_load_si128(reinterpret_cast<const __m128i*>(rest)));
    }
    const __m128i error = _mm_or_si128(b.error, b.open);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

// Sixteen bytes of 0xFF then sixteen of zero: the sixteen read at `16 - n` keep the first n
// bytes of a block.
alignas(16) constexpr std::uint8_t kKeepFirst[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// As IsValidUtf8Ssse3, the last block read in place (at least sixteen bytes are readable from
// it) with the bytes past the text set to zero, as the copy there pads them.
__attribute__((target("ssse3"))) bool IsValidUtf8Ssse3Within(const std::uint8_t* p, std::size_t size) {
    const __m128i tail =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + (size & ~std::size_t{15}))),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeepFirst + 16 - (size & 15))));
    if (size < 16) {
        // One block: plain ASCII needs no more than its top bits.
        if (_mm_movemask_epi8(tail) == 0) return true;
        const __m128i error = _mm_or_si128(BlockErrors(tail, _mm_setzero_si128()), EndsInside(tail));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
    }
    Blocks b{_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16)
        Block(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    if (i < size) Block(b, tail);
    const __m128i error = _mm_or_si128(b.error, b.open);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

// Whether the processor has SSSE3, found once as the program starts (a check made before that
// takes the plain path).
const bool kSsse3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
#endif

}  // namespace

bool IsValidUtf8(std::string_view text) {
#if defined(__x86_64__) || defined(__i386__)
    // Texts shorter than a block (most protected values' Base64) are quicker one byte at a time.
    if (kSsse3 && text.size() >= 16)
        return IsValidUtf8Ssse3(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
#endif
    return IsValidUtf8Scalar(text);
}

bool IsValidUtf8Within(const unsigned char* p, std::size_t size, std::size_t readable) {
#if defined(__x86_64__) || defined(__i386__)
    if (kSsse3 && readable - (size & ~std::size_t{15}) >= 16) return IsValidUtf8Ssse3Within(p, size);
#endif
    (void)readable;
    return IsValidUtf8({reinterpret_cast<const char*>(p), size});
}

}  // namespace engine::nrbf
