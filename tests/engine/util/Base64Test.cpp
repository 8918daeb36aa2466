#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Base64.h"

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64, TheStandardVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(engine::Base64Encode(std::string_view(plain)), coded);
        auto back = engine::Base64Decode(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(Text(*back), plain);
    }
}

// Every length and every byte value round-trips, and a fault anywhere, in the first, a middle or
// the last quad, is refused (the fast form must not skip one).
TEST(Base64, EveryLengthRoundTripsAndAFaultAnywhereIsRefused) {
    for (std::size_t n = 0; n < 300; ++n) {
        std::vector<std::uint8_t> bytes(n);
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 97 + n);
        std::string text = engine::Base64Encode(bytes);
        auto back = engine::Base64Decode(text);
        ASSERT_TRUE(back) << n;
        ASSERT_EQ(*back, bytes) << n;
        for (std::size_t at : {std::size_t{0}, text.size() / 2, text.size() - 1}) {
            if (text.empty() || text[at] == '=') continue;
            for (char bad : {'*', '\0', '\x80', '='}) {
                std::string broken = text;
                broken[at] = bad;
                // '=' followed by padding only is a valid padding of its own.
                if (bad == '=' && text.find_first_not_of('=', at + 1) == std::string::npos) continue;
                EXPECT_FALSE(engine::Base64Decode(broken)) << n << " at " << at << " " << int(bad);
            }
        }
    }
}

TEST(Base64, WhitespaceIsSkippedAndWrongShapesAreRefused) {
    auto spaced = engine::Base64Decode("Zm9v\r\nYmFy ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(Text(*spaced), "foobar");
    for (const char* bad : {"Zm9", "Zg=", "Z===", "Zg==Zg==", "Zm9vY", "=Zm9"})
        EXPECT_FALSE(engine::Base64Decode(bad)) << bad;
}

}  // namespace
