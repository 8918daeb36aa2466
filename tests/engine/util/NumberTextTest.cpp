/*
 * Compares the texts that NumberText makes from numbers, flags and composite formats, and the
 * values it reads back from texts, with fixed expectations. Most tests walk a table of inputs and
 * expected results in one loop, and the message streamed after a check names the row that failed.
 * A bad format is expected to throw engine::Error, while text that cannot be parsed is expected to
 * give an empty optional. The last two tests cover the free rounding functions, which treat halves
 * differently. The tests share only the two infinity constants, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Error.h"
#include "engine/NumberText.h"

namespace {

using engine::FormatArg;
using engine::NumberText;

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();

// Seven significant digits, with trailing zeros dropped. The exponent form starts below 0.0001 and
// where the whole part needs more than seven digits: 9999999 stays plain, 10000000 becomes
// "1E+07". The literal 99999999.0f is already stored as 100000000, hence "1E+08".
TEST(NumberText, FloatsInTheGeneralFormatWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {0.00001234567f, "1.234567E-05"},
        {0.0001234567f, "0.0001234567"},
        {7.5f, "7.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {123.456f, "123.456"},
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {99999999.0f, "1E+08"},
        {16777216.0f, "1.677722E+07"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {1234567.5f, "1234568"},  // an exact half goes to the even digit
        {1234568.5f, "1234568"},
        {kFloatInf, "Infinity"},
        {-kFloatInf, "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    // Comparing texts rather than numbers lets NaN, which is unequal to itself, and -0, which
    // equals 0, be checked like the other rows.
    for (auto [value, text] : cases)
        EXPECT_EQ(NumberText::ToString(value), text) << text;
}

// The same layout with fifteen digits. 0.1 + 0.2 is stored as about 0.30000000000000004, whose
// difference from 0.3 lies beyond the fifteenth digit, so "0.3" is right here. 123456789012345 has
// fifteen digits and stays plain; 1e15 has sixteen and takes an exponent.
TEST(NumberText, DoublesWithFifteenDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {3.141592653589793, "3.14159265358979"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {100.0, "100"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {-kDoubleInf, "-Infinity"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(NumberText::ToString(value), text) << text;
}

TEST(NumberText, IntegersAndFlags) {
    EXPECT_EQ(NumberText::ToString(0), "0");
    EXPECT_EQ(NumberText::ToString(-5), "-5");
    // The smallest value of a signed type has no positive counterpart in that type, so code that
    // negates first and then writes digits would overflow here and on the next line.
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // 65535 would come out as -1 if the value passed through a signed 16-bit type.
    EXPECT_EQ(NumberText::ToString(static_cast<unsigned short>(65535)), "65535");
    // A bool converts to int implicitly, so this also shows that flags get their own text instead
    // of "1".
    EXPECT_EQ(NumberText::ToString(true), "True");
    EXPECT_EQ(NumberText::ToString(false), "False");
}

// One row of the composite format table: a format, the values its indexes refer to, and the whole
// expected text.
struct FormatCase {
    const char* format;
    // Each braced value becomes a FormatArg of its own kind, and the kind matters: under E0 the
    // integer 25 gives "3E+001" but the double 25.0 gives "2E+001". Keep the literal's type when
    // editing a row.
    std::vector<FormatArg> args;
    const char* expected;
};

// Rounding works on the stored value: 2.675 lies slightly below its decimal form and gives "2.67",
// while 0.125 is an exact half and goes to "0.12". A carry may add digits and groups, as
// 999999.999 becomes "1,000,000.00". Alignment counts characters, not UTF-8 bytes, so the single
// three-byte character in width 3 gets two spaces. In "{{{0}}}" the first two braces make one
// literal brace, then the item follows, then the closing pair makes another.
TEST(NumberText, CompositeFormats) {
    const FormatCase cases[] = {
        // Integers with D, as in the countdown texts.
        {"{0:D2}:{1:D2}:{2:D2}", {1, 1, 1}, "01:01:01"},
        {"{0:D2}:{1:D2}:{2:D2}", {25, 0, 0}, "25:00:00"},
        {"{0:D2}", {123}, "123"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D}", {7}, "7"},
        {"{0}", {std::numeric_limits<std::int64_t>::max()}, "9223372036854775807"},
        // Fixed point: the exact binary value, an exact half to the even digit.
        {"{0:F2}", {2.675}, "2.67"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:F2}", {0.125}, "0.12"},
        {"{0:F2}", {0.375}, "0.38"},
        {"{0:F2}", {1.5}, "1.50"},
        {"{0:F2}", {12.3456f}, "12.35"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:F}", {0.1}, "0.10"},
        {"{0:F2}", {-0.001}, "-0.00"},
        {"{0:F0}", {2.5}, "2"},
        {"{0:F0}", {3.5}, "4"},
        {"{0:F0}", {0.5}, "0"},
        {"{0:F0}", {0.51}, "1"},
        {"{0:F1}", {0.04}, "0.0"},
        {"{0:F1}", {0.06}, "0.1"},
        {"{0:F3}", {1e-10}, "0.000"},
        {"{0:F1}", {9.96}, "10.0"},
        {"层级{0}[{1}]加载成功, 耗时:{2:F2}s", {2, "admob", 1.23456}, "层级2[admob]加载成功, 耗时:1.23s"},
        // Groups.
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {1234.5}, "1,234"},
        {"{0:N}", {0}, "0.00"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
        {"{0:N2}", {999999.999}, "1,000,000.00"},
        // Exponents and the general format with a precision.
        {"{0:E}", {1234.5678}, "1.234568E+003"},
        {"{0:e2}", {1234.5678}, "1.23e+003"},
        {"{0:E2}", {0.0}, "0.00E+000"},
        {"{0:E1}", {-0.000123}, "-1.2E-004"},
        {"{0:E0}", {25}, "3E+001"},  // integer digits round an exact half up, as .NET does
        {"{0:E0}", {25.0}, "2E+001"},
        {"{0:G1}", {25}, "3E+01"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:g}", {1e20}, "1e+20"},
        {"{0:G}", {42}, "42"},
        {"{0:G2}", {12345}, "1.2E+04"},
        {"{0:G17}", {0.1}, "0.10000000000000001"},
        // Shortest round trip.
        {"{0:R}", {0.1}, "0.1"},
        {"{0:R}", {1.0 / 3.0}, "0.3333333333333333"},
        {"{0:R}", {0.1f}, "0.1"},
        {"{0:R}", {16777216.0f}, "16777216"},
        {"{0:R}", {1e15}, "1E+15"},
        {"{0:R}", {123456789012345680.0}, "1.2345678901234568E+17"},
        // Defaults of each kind, texts and flags (which ignore a specifier).
        {"{0}|{1}|{2}|{3}|{4}", {7, 7.5, 7.5f, "seven", true}, "7|7.5|7.5|seven|True"},
        {"{0}", {12345678.0f}, "1.234568E+07"},
        {"{0:D2}{1:F2}", {"x", false}, "xFalse"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"none", {}, "none"},
        // Alignment and escapes.
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0 , -3 }]", {1}, "[1  ]"},
        {"[{0,6:F1}]", {3.14159}, "[   3.1]"},
        {"[{0,3}]", {"猪"}, "[  猪]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"{{0}}", {}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"<color=#ffff00ff>{0}</color>", {"x"}, "<color=#ffff00ff>x</color>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Format(c.format, c.args), c.expected) << c.format;
}

// Covers the overload that takes values directly instead of a vector, with int, long, unsigned,
// float, std::string and std::string_view mixed in the calls.
TEST(NumberText, VariadicFormatTakesPlainValues) {
    EXPECT_EQ(NumberText::Format("{0:D2}:{1:D2}", 3, 7L), "03:07");
    std::string name = "pig";
    EXPECT_EQ(NumberText::Format("{0} {1} {2} {3}", name, std::string_view("x"), 2.5f, 10u), "pig x 2.5 10");
    // With a second argument, ToString takes the bare specifier, without braces or index: D3 pads
    // 5 to "005".
    EXPECT_EQ(NumberText::ToString(5, "D3"), "005");
    EXPECT_EQ(NumberText::ToString(2.675, "F2"), "2.67");
}

TEST(NumberText, AMissingArgumentNamesIndexAndFormat) {
    try {
        // Three values cover indexes 0 to 2, so {3} is the first item without a value.
        NumberText::Format("{0}{1}{2}{3}", std::vector<FormatArg>{1, 2, 3});
        ADD_FAILURE() << "no error";
    } catch (const engine::Error& e) {
        // The full message is compared, so changing its wording means changing this line too.
        EXPECT_STREQ(e.what(), "format index 3 out of range in \"{0}{1}{2}{3}\"");
    }
    // With no values at all, even index 0 is out of range.
    EXPECT_THROW(NumberText::Format("{0}"), engine::Error);
}

// Each row pairs a broken format with a fragment its message must contain. The fragment tells the
// causes apart, so a format rejected for the wrong reason still fails the test.
TEST(NumberText, MalformedFormatsAndSpecifiersAreErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "no argument index"},
        {"}", "unmatched '}'"},
        {"a}b", "unmatched '}'"},
        {"{a}", "no argument index"},
        {"{0", "unclosed"},
        {"{0:D2", "unclosed"},
        {"{0,}", "no alignment"},
        {"{-1}", "no argument index"},
        {"{ 0}", "no argument index"},
        {"{0:D{1}}", "'{' inside"},
        {"{0:D2}", "for a double"},
        {"{0:0.00}", "\"0.00\""},
        {"{0:Q}", "\"Q\""},
        {"{0:F1000}", "\"F1000\""},
    };
    for (auto [format, part] : cases) {
        try {
            // One double is passed for every row, so index 0 exists and the error must come from
            // the format itself. It is also what makes "{0:D2}" wrong, since D takes integers
            // only.
            NumberText::Format(format, 1.5);
            ADD_FAILURE() << format << " gave no error";
        } catch (const engine::Error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(part), std::string::npos) << format << " -> " << message;
            // Besides the cause, the message must quote the complete format, so that the faulty
            // text can be found from the error alone.
            EXPECT_NE(message.find(std::string("\"") + format + "\""), std::string::npos) << message;
        }
    }
    // R is refused for an integer. It stands outside the table because the loop passes a double.
    EXPECT_THROW(NumberText::Format("{0:R}", 5), engine::Error);
}

// The whole text must be one number: white space around it and a single sign are accepted, but
// anything left over, such as the "a" in "12a", makes the result empty. Values outside the range
// are also empty rather than wrapped or clamped: 2147483647 is read, 2147483648 is not.
TEST(NumberText, ParseInt) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"\t5\n", 5},
        {"+7", 7},
        {"-0", 0},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"4.0", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"\xD9\xA1", std::nullopt},  // an Arabic-Indic digit
    };
    // The quotes in the message make blank and empty inputs visible in a failure.
    for (auto [text, value] : cases)
        EXPECT_EQ(NumberText::ParseInt(text), value) << '"' << text << '"';
    // The same limits at 64 bits: both extremes are read, and one past the maximum is empty.
    EXPECT_EQ(NumberText::ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberText::ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberText::ParseLong("9223372036854775808"), std::nullopt);
}

// Commas after the first digit are skipped wherever they stand, so "1,2,3" is 123 and "1,5" is 15,
// not one and a half; a leading comma is refused. Too large and too small differ: "1e39" exceeds
// the float range and is empty, while "1e-50" becomes 0. A zero mantissa stays 0 whatever its
// exponent.
TEST(NumberText, ParseFloat) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"4.0", 4.0f},
        {"1.5", 1.5f},
        {" -2.5e3 ", -2500.0f},
        {"1,234.5", 1234.5f},
        {"1,2,3", 123.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"+.5E+1", 5.0f},
        {"1E-05", 0.00001f},
        {"1.234568E+07", 12345680.0f},
        {"Infinity", kFloatInf},
        {"-infinity", -kFloatInf},
        {"1e-50", 0.0f},
        {"0e999999999999", 0.0f},
        {"1e39", std::nullopt},
        {"1e999999999999", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 000", std::nullopt},
        {",5", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
        {"1,5", 15.0f},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(NumberText::ParseFloat(text), value) << '"' << text << '"';
    // The fallback is an ordinary number, so a failed parse cannot pass as NaN.
    EXPECT_TRUE(std::isnan(NumberText::ParseFloat("NaN").value_or(0.0f)));
    // -0 == 0 holds, so only the sign bit shows that the minus was kept. The positive fallback
    // makes a failed parse fail the check.
    EXPECT_TRUE(std::signbit(NumberText::ParseFloat("-0").value_or(1.0f)));
    // A negative value too small for a float becomes -0, keeping its sign.
    EXPECT_TRUE(std::signbit(NumberText::ParseFloat("-1e-50").value_or(1.0f)));
    EXPECT_EQ(NumberText::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(NumberText::ParseDouble("1e308"), 1e308);
    EXPECT_EQ(NumberText::ParseDouble("1e309"), std::nullopt);
}

// Case is ignored, and white space or NUL characters around the word are dropped, but a space
// inside it or a digit such as "1" gives an empty result.
TEST(NumberText, ParseBool) {
    using namespace std::string_view_literals;
    // The keys are string views because one contains NUL characters: a plain C string would end at
    // the first one and be read as empty.
    const std::pair<std::string_view, std::optional<bool>> cases[] = {
        {"True", true},     {"false", false},      {" TRUE\t", true},       {"\0False\0"sv, false},
        {"", std::nullopt}, {"yes", std::nullopt}, {"Tru e", std::nullopt}, {"1", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(NumberText::ParseBool(text), value) << '"' << text << '"';
}

// R must give a text that parses back to the identical value, including the largest float and the
// smallest positive one.
TEST(NumberText, RoundTripTextsReadBackExactly) {
    std::vector<float> floats = {0.1f,   1.0f / 3.0f, 16777217.0f, 3.4028235e38f,
                                 1e-45f, -7.25e-12f,  123456.789f};
    // The default text may lose digits: 123456.789f is written as "123456.8", off by about 0.011,
    // while the tolerance for it is about 0.12.
    for (float f : floats) {
        EXPECT_EQ(NumberText::ParseFloat(NumberText::ToString(f, "R")), f) << NumberText::ToString(f, "R");
        // Seven digits are close, not always exact.
        EXPECT_NEAR(NumberText::ParseFloat(NumberText::ToString(f)).value_or(0.0f), f, std::fabs(f) * 1e-6f);
    }
    for (double d : {0.1, 1.0 / 3.0, 1e-300, 6.02214076e23, -2.718281828459045})
        EXPECT_EQ(NumberText::ParseDouble(NumberText::ToString(d, "R")), d);
}

// Two rows catch the shortcut of adding 0.5 and cutting off the fraction. For 0.49999999999999994
// the sum rounds to 1.0 and would give 1 instead of 0; for 4503599627370497 it rounds to the next
// even integer, one too high.
TEST(NumberText, RoundHalfAwayFromZero) {
    const std::pair<double, double> cases[] = {
        {2.5, 3.0},
        {-2.5, -3.0},
        {2.4999, 2.0},
        {0.5, 1.0},
        {-0.5, -1.0},
        {1.5, 2.0},
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},
        {static_cast<double>(2.4999f), 2.0},
    };
    for (auto [value, rounded] : cases)
        EXPECT_EQ(engine::RoundHalfAwayFromZero(value), rounded) << value;
}

// Unlike the function above, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// digits argument says how many decimals to keep, so 0.375 at 2 gives 0.38.
TEST(NumberText, RoundHalfToEvenAtDecimals) {
    struct Case {
        double value;
        int digits;
        double rounded;
    } cases[] = {
        {1.0 / 3, 6, 0.333333}, {2.0 / 3, 6, 0.666667}, {2.5, 0, 2.0},
        {3.5, 0, 4.0},          {-2.5, 0, -2.0},        {0.125, 2, 0.12},  // a tie in binary too
        {0.375, 2, 0.38},       {1.0 / 6 * 6, 6, 1.0},  {7.0 / 40, 6, 0.175},
        {1e17, 3, 1e17},  // too large to scale: unchanged
        {0.5, -1, 0.0},   // digits clamped to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::RoundHalfToEven(c.value, c.digits), c.rounded) << c.value << " at " << c.digits;
    // NaN has to come back as NaN; it is checked apart because EXPECT_EQ would fail even on the
    // right result.
    EXPECT_TRUE(std::isnan(engine::RoundHalfToEven(std::nan(""), 2)));
}

}  // namespace
