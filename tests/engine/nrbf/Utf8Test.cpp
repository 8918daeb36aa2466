#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/nrbf/Utf8.h"

namespace {

// Texts in a stream must be UTF-8: the shortest form of each character, no surrogate halves,
// nothing past U+10FFFF.
TEST(NrbfUtf8, ValidAndInvalidSequences) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii text longer than sixteen bytes", true},
        {"h\xc3\xa9llo \xe7\x8c\xaa \xf0\x9f\x90\x96", true},
        {"\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},  // the edges
        {"\xed\x9f\xbf\xee\x80\x80", true},  // round the surrogates
        {"\x80", false},                     // a lone continuation
        {"\xc0\xaf", false},                 // overlong
        {"\xc1\xbf", false},
        {"\xe0\x9f\xbf", false},
        {"\xf0\x8f\xbf\xbf", false},
        {"\xed\xa0\x80", false},  // a surrogate half
        {"\xed\xbf\xbf", false},
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xff", false},
        {"ok \xe7\x8c", false},  // cut inside a character
        {"sixteen ascii b\xc3", false},
        {"\xc3(", false},
        {std::string(40, 'a') + "\xe7\x8c\xaa" + std::string(20, 'b') + "\xe7\x8c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::nrbf::IsValidUtf8(c.text), c.valid) << c.text;
}

// The check runs sixteen bytes at a time: texts of every length round those blocks, cut and
// damaged anywhere, give what reading them one character after another gives.
TEST(NrbfUtf8, BlocksAgreeWithReadingCharacterByCharacter) {
    auto byCharacter = [](std::string_view text) {
        while (!text.empty()) {
            const int n = engine::nrbf::Utf8CharLength(text);
            if (n == 0) return false;
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    };
    const char* pieces[] = {
        "a", "\xc3\xa9", "\xe7\x8c\xaa", "\xf0\x9f\x90\x96", "\xed\x9f\xbf", "\xf4\x8f\xbf\xbf"};
    std::mt19937 rng(4021);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const std::size_t length = rng() % 70;
        while (text.size() < length)
            text += pieces[rng() % std::size(pieces)];
        if (!text.empty() && i % 4 != 0) {
            const std::size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    text[at] = static_cast<char>(rng());
                    break;
                case 1:
                    text.resize(at);
                    break;
                default:
                    text[at] = static_cast<char>(0x80 | (rng() & 0x3F));
            }
        }
        const bool valid = byCharacter(text);
        ASSERT_EQ(engine::nrbf::IsValidUtf8(text), valid) << ::testing::PrintToString(text);
        // Read in place inside a larger input: the bytes after the text (here lead bytes and
        // continuations that would spoil it) change nothing, however many may be read.
        std::string input = text + std::string(rng() % 40, static_cast<char>(0xE7 + (i & 1) * 0x99));
        const auto* at = reinterpret_cast<const unsigned char*>(input.data());
        ASSERT_EQ(engine::nrbf::IsValidUtf8Within(at, text.size(), input.size()), valid)
            << ::testing::PrintToString(text) << " followed by " << input.size() - text.size() << " bytes";
    }
}

}  // namespace
