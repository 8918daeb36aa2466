#include "engine/Base64.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

// The word-at-a-time loops read and store words in little-endian order.
static_assert(std::endian::native == std::endian::little);

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kReverse = MakeReverse();

// Every pair of symbols for a 12-bit value.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (int v = 0; v < 4096; ++v)
        pairs[static_cast<std::size_t>(v)] = {kAlphabet[v >> 6], kAlphabet[v & 63]};
    return pairs;
}
constexpr auto kPairs = MakePairs();

// The bits of a symbol at position `at` of a quad, in place; 0x80000000 for a non-symbol.
constexpr std::array<std::uint32_t, 256> MakeDecode(int at) {
    std::array<std::uint32_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        int v = kReverse[static_cast<std::size_t>(c)];
        table[static_cast<std::size_t>(c)] =
            v < 0 ? 0x80000000u : static_cast<std::uint32_t>(v) << (6 * (3 - at));
    }
    return table;
}
constexpr auto kDecode0 = MakeDecode(0);
constexpr auto kDecode1 = MakeDecode(1);
constexpr auto kDecode2 = MakeDecode(2);
constexpr auto kDecode3 = MakeDecode(3);

void Store4(char* o, const std::array<char, 2>& a, const std::array<char, 2>& b) {
    std::uint16_t low, high;
    std::memcpy(&low, a.data(), 2);
    std::memcpy(&high, b.data(), 2);
    const std::uint32_t quad = low | static_cast<std::uint32_t>(high) << 16;
    std::memcpy(o, &quad, 4);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

#if defined(__x86_64__)
// Twelve bytes to sixteen symbols per step, with SSSE3 (every x86-64 processor of the last
// fifteen years has it; the check is made once). The three bytes of each group are spread over
// a 32-bit lane, two multiplies move the four 6-bit values to the lanes' bytes, and a table
// shuffle adds each value's offset in the alphabet. Each step reads sixteen bytes, so it stops
// while sixteen remain; returns how many bytes it encoded (a multiple of 3).
__attribute__((target("ssse3"))) std::size_t EncodeSsse3(const std::uint8_t* in, std::size_t size, char* o) {
    const __m128i spread = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m128i offsets =
        _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                      '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    std::size_t i = 0;
    for (; i + 16 <= size; i += 12, o += 16) {
        __m128i v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), spread);
        const __m128i high =
            _mm_mulhi_epu16(_mm_and_si128(v, _mm_set1_epi32(0x0fc0fc00)), _mm_set1_epi32(0x04000040));
        const __m128i low =
            _mm_mullo_epi16(_mm_and_si128(v, _mm_set1_epi32(0x003f03f0)), _mm_set1_epi32(0x01000010));
        const __m128i values = _mm_or_si128(high, low);  // 0..63 in every byte
        // 0..25 to 13, 26..51 to 0, 52..61 to 1..10, 62 to 11, 63 to 12: the offset's place.
        __m128i place = _mm_subs_epu8(values, _mm_set1_epi8(51));
        const __m128i upper = _mm_cmpgt_epi8(_mm_set1_epi8(26), values);
        place = _mm_or_si128(place, _mm_and_si128(upper, _mm_set1_epi8(13)));
        const __m128i symbols = _mm_add_epi8(values, _mm_shuffle_epi8(offsets, place));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), symbols);
    }
    return i;
}

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* o = out.data();
    const std::uint8_t* in = bytes.data();
    std::size_t i = 0;
#if defined(__x86_64__)
    if (HasSsse3()) {
        i = EncodeSsse3(in, bytes.size(), o);
        o += i / 3 * 4;
    }
#endif
    // Twelve bits at a time: two symbols from one table read, a quad stored at once. While a
    // fourth byte follows, the three are read as one word.
    for (; i + 4 <= bytes.size(); i += 3) {
        std::uint32_t word;
        std::memcpy(&word, in + i, 4);
        const std::uint32_t v = __builtin_bswap32(word) >> 8;
        Store4(o, kPairs[v >> 12], kPairs[v & 0xfff]);
        o += 4;
    }
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8) | in[i + 2];
        Store4(o, kPairs[v >> 12], kPairs[v & 0xfff]);
        o += 4;
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t v = std::uint32_t(in[i]) << 16;
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = '=';
        o[3] = '=';
    } else if (rest == 2) {
        std::uint32_t v = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = '=';
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

namespace {

// The general form: whitespace anywhere, checked symbol by symbol.
std::optional<std::vector<std::uint8_t>> DecodeSlow(std::string_view text, std::vector<std::uint8_t> out) {
    std::uint32_t acc = 0;
    int count = 0;    // symbols in the current quad
    int padding = 0;  // '=' seen
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            if (count + padding > 4 || count < 2) return std::nullopt;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        int v = kReverse[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(acc >> 16));
            out.push_back(static_cast<std::uint8_t>(acc >> 8));
            out.push_back(static_cast<std::uint8_t>(acc));
            acc = 0;
            count = 0;
        }
    }
    if (padding > 0) {
        if (count + padding != 4) return std::nullopt;
        if (count == 2) {
            out.push_back(static_cast<std::uint8_t>(acc >> 4));
        } else if (count == 3) {
            out.push_back(static_cast<std::uint8_t>(acc >> 10));
            out.push_back(static_cast<std::uint8_t>(acc >> 2));
        }
    } else if (count != 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    // The fast form covers the text a save entry holds: one line, whole quads. It decodes every
    // quad but the last through four tables whose entries carry the symbol's bits in place; a
    // symbol outside the alphabet sets the top bit, checked once per quad. Anything else (a
    // space, padding in the middle) falls back to the general form from the first odd quad.
    std::vector<std::uint8_t> out;
    if (text.size() % 4 != 0 || text.empty()) return DecodeSlow(text, std::move(out));
    std::size_t quads = text.size() / 4 - 1;  // the last one may be padded
    // A quad's three bytes are stored as one word whose fourth byte the next quad overwrites:
    // one byte of room past the end.
    out.resize(quads * 3 + 1);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* o = out.data();
    std::size_t q = 0;
    for (; q < quads; ++q, in += 4, o += 3) {
        std::uint32_t v = kDecode0[in[0]] | kDecode1[in[1]] | kDecode2[in[2]] | kDecode3[in[3]];
        if (v & 0x80000000u) break;
        const std::uint32_t word = __builtin_bswap32(v << 8);
        std::memcpy(o, &word, 4);
    }
    out.resize(q * 3);
    return DecodeSlow(text.substr(q * 4), std::move(out));
}

}  // namespace engine
