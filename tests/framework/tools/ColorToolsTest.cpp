/*
 * Checks the reading of hex texts as colours, and that a refused text is quoted in the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Error.h"
#include "framework/ColorTools.h"

namespace {

using KoroFramework::ColorTools;

TEST(ColorToolsTest, ToColorReadsAlphaRedGreenBlue) {
    struct Case {
        const char* text;
        engine::Color expected;
    };
    // The text is one number, AARRGGBB, and missing leading digits count as 0. So "1" is blue
    // 1/255 with alpha 0, and 80 in front is 128 of 255.
    const Case cases[] = {
        {"FF00FF00", {0, 1, 0, 1}},  // opaque green
        {"00FF00", {0, 1, 0, 0}},    // six digits: green with alpha 0
        {"80FF0000", {1, 0, 0, 128 / 255.0f}},
        {"ff0000ff", {0, 0, 1, 1}},  // lower case
        {"1", {0, 0, 1 / 255.0f, 0}},
        {"00000000", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Color color = ColorTools::ToColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.text;
    }
}

TEST(ColorToolsTest, ToColorRefusesTextsThatAreNotUpToEightHexDigits) {
    // The C number parsers would take a 0x prefix, a leading space or a minus sign; here each is
    // an error.
    for (std::string text : {"", "GG00FF00", "123456789", "0xFF00FF", " FF00FF00", "#FF00FF00", "-1"}) {
        try {
            ColorTools::ToColor(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + text + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
