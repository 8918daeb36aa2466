/*
 * Turns texts into digests and lists of numbers. GetMD5Verify runs the whole chain: Interweave
 * mixes two texts into a prefix and a key, the prefix goes before the data, the digest of both
 * goes in front, Encode adds the key, and the result is digested once more. Decode and EncodeUtf8
 * convert at the edges, so that positions and lengths count characters rather than bytes.
 */
#include "framework/AABB.h"

#include <cstdint>
#include <string_view>

#include "engine/Crypto.h"
#include "engine/Log.h"

namespace KoroFramework {

namespace {

// The built-in table of Secret and the one-character secret of GetMD5Verify.
constexpr int kSecretTable[19] = {75, 110, 114, 102, 121, 97, 104, 92, 94, 100,
                                  90, 95,  92,  88,  101, 90, 99,  85, 98};
constexpr const char* kVerifySecret = "q";

// Code points of UTF-8 text; a byte that starts no valid sequence counts as itself.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow and which of its low bits belong to the code.
        // Bytes C3 A9: one follows, the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = b < 0x80 || (b >= 0xC0 && b < 0xF8);
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size()) {
                ok = false;
                break;
            }
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // A broken or cut-off sequence uses up just its first byte; the bytes after it are decoded
        // afresh, so a valid character among them is kept.
        if (!ok) {
            out.push_back(b);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace

void AABB::Show(const std::string& key) {
    std::u32string chars = Decode(key);
    std::string text = "{";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i > 0) text += ",";
        // Subtracted as signed numbers, since a low code late in the text gives a negative result.
        text += std::to_string(static_cast<std::int64_t>(chars[i]) - static_cast<std::int64_t>(i));
    }
    text += "}";
    engine::Log::Info(text);
}

std::string AABB::Secret() {
    std::u32string chars;
    for (std::size_t i = 0; i < std::size(kSecretTable); ++i)
        chars.push_back(static_cast<char32_t>(kSecretTable[i] + static_cast<int>(i)));
    return EncodeUtf8(chars);
}

void AABB::Interweave(const std::string& s1, const std::string& s2, std::string& t1, std::string& t2) {
    std::u32string a = Decode(s1);
    std::u32string b = Decode(s2);
    // The lengths are decimal text. "ab" and "c" make "ab2c1", so the even positions give "a21"
    // and the odd ones "bc", which becomes "bc$". Even two empty texts make "00", so neither
    // output is ever empty.
    std::u32string s = a + Decode(std::to_string(a.size())) + b + Decode(std::to_string(b.size()));
    std::u32string even, odd;
    for (std::size_t i = 0; i < s.size(); ++i)
        (i % 2 == 0 ? even : odd).push_back(s[i]);
    if (even.size() != odd.size()) odd.push_back(U'$');
    t1 = EncodeUtf8(even);
    t2 = EncodeUtf8(odd);
}

std::string AABB::MD5(const std::string& input) {
    std::string ascii;
    for (char32_t cp : Decode(input))
        ascii.push_back(cp < 0x80 ? static_cast<char>(cp) : '?');
    return engine::Crypto::Md5Hex(std::string_view(ascii));
}

std::string AABB::Encode(const std::string& src, const std::string& key) {
    // Returned early because the index below is taken modulo the key's length, which must not be
    // 0.
    if (key.empty()) return src;
    std::string out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        // Both bytes are read as unsigned, which keeps the sum within 0 to 510 where char is
        // signed. "A" (65) with the key byte "b" (98) gives "@163".
        const int sum = static_cast<unsigned char>(src[i]) + static_cast<unsigned char>(key[i % key.size()]);
        out += "@" + std::to_string(sum);
    }
    return out;
}

std::string AABB::EncodeInterweaved(const std::string& sourceData, const std::string& gid,
                                    const std::string& secret) {
    std::string t1, t2;
    Interweave(gid, secret, t1, t2);
    std::string s = t1 + sourceData;
    // The digest is taken before it is put in front, so it covers the prefix and the data but not
    // itself.
    s = MD5(s) + s;
    return Encode(s, t2);
}

std::string AABB::GetMD5Verify(const std::string& input, const std::string& gid) {
    return MD5(EncodeInterweaved(input, gid, kVerifySecret));
}

}  // namespace KoroFramework
