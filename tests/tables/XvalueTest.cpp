/*
 * Pins down how Xint, Xfloat and Xbool keep a value as the Base64 of its text and parse that text
 * again in Value(). The tests go from stored text to value, from value to stored text, and then
 * through increments and comparisons, with std::any in the role of a boxed object. Bad stored text
 * quietly reads as zero or false, while CompareTo throws on an object of the wrong type.
 */
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Base64.h"
#include "engine/Error.h"
#include "tables/Xvalue.h"

namespace {

// Builds the stored form straight from the engine's Base64, so the expected values do not depend
// on Encrypt.
std::string Stored(const std::string& text) {
    return engine::Base64Encode(text);
}

TEST(XvalueTest, MissingOrEmptyStoredFormReadsZero) {
    EXPECT_EQ(Xint().Value(), 0);
    EXPECT_FALSE(Xbool().Value());
    EXPECT_EQ(Xfloat().Value(), 0.0f);
    EXPECT_EQ(Xint(std::string()).Value(), 0);
    EXPECT_FALSE(Xbool(std::string()).Value());
    EXPECT_EQ(Xint(std::string("not base64!")).Value(), 0);
    // This text decodes well, but it is above INT_MAX (2147483647), so the result is zero and not
    // a clipped number.
    EXPECT_EQ(Xint(Stored("99999999999")).Value(), 0) << "out of range";
}

TEST(XvalueTest, OneStoredTextReadByEachKind) {
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // An int takes spaces around it and a sign, but no point, group separator or exponent: "1,000"
    // is 0 as an int and 1000 as a float. The case of "true" does not matter, and a number such as
    // "10" is not true.
    const Case cases[] = {
        {"10", 10, 10.0f, false},     {" 42 ", 42, 42.0f, false},  {"4.0", 0, 4.0f, false},
        {"true", 0, 0.0f, true},      {" False ", 0, 0.0f, false}, {"-7", -7, -7.0f, false},
        {"1,000", 0, 1000.0f, false}, {"1E-05", 0, 1e-5f, false},  {"TRUE", 0, 0.0f, true},
    };
    for (const auto& c : cases) {
        std::string stored = Stored(c.text);
        EXPECT_EQ(Xint(stored).Value(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(Xfloat(stored).Value(), c.asFloat) << c.text;
        EXPECT_EQ(Xbool(stored).Value(), c.asBool) << c.text;
    }
}

TEST(XvalueTest, WritesTheInvariantTextAsBase64) {
    EXPECT_EQ(*Xint(-3).Internal(), Stored("-3"));
    EXPECT_EQ(Xint(-3).Value(), -3);
    EXPECT_EQ(*Xfloat(1.5f).Internal(), Stored("1.5"));
    EXPECT_EQ(Xfloat(1.5f).Value(), 1.5f);
    // Seven significant digits are kept, so 12345678 is rounded to 1.234568 times ten to the
    // seventh.
    EXPECT_EQ(*Xfloat(12345678.0f).Internal(), Stored("1.234568E+07"));
    EXPECT_EQ(*Xfloat(0.00001f).Internal(), Stored("1E-05"));
    EXPECT_EQ(*Xbool(true).Internal(), Stored("True"));
    EXPECT_EQ(Xfloat(7.5f).ToString(), "7.5");
    EXPECT_EQ(Xint(1234).ToString("N0"), "1,234");
    EXPECT_EQ(Xint(5).ToString("D3"), "005");
}

TEST(XvalueTest, TextOutsideAsciiBecomesQuestionMarks) {
    // The character takes three UTF-8 bytes but is one UTF-16 unit, hence a single question mark.
    EXPECT_EQ(Xint::Encrypt("猪1"), Stored("?1"));
    EXPECT_EQ(Xint::Encrypt("\xF0\x9F\x90\x96"), Stored("??")) << "outside the basic plane: two UTF-16 units";
    // Decoding replaces byte by byte, so the two bytes C3 A9 give two question marks. The literal
    // is split because the 5 would otherwise be read as part of the hex escape.
    EXPECT_EQ(*Xint::Decrypt(engine::Base64Encode(std::string("\xC3\xA9"
                                                              "5"))),
              "??5");
    EXPECT_FALSE(Xint::Decrypt("@@@").has_value());
    EXPECT_EQ(Xint::TableToEncrypt("12"), Xint::Encrypt("12"));
}

TEST(XvalueTest, IncrementMakesANewValueAndWraps) {
    Xint top(INT_MAX);
    Xint next = Xint::Increment(top, 1);
    // INT_MAX plus 1 must wrap to INT_MIN, although overflow of a signed int is undefined in C++.
    EXPECT_EQ(next.Value(), INT_MIN);
    EXPECT_EQ(top.Value(), INT_MAX);
    // The copy is taken before the increment and must keep the old value.
    Xint copy = top;
    ++top;
    EXPECT_EQ(top.Value(), INT_MIN);
    EXPECT_EQ(copy.Value(), INT_MAX);
    Xfloat f(1.5f);
    f--;
    EXPECT_EQ(f.Value(), 0.5f);
    Xbool no(false);
    EXPECT_TRUE((!no).Value());
    EXPECT_FALSE(no.Value());
}

TEST(XvalueTest, EqualsAnObject) {
    Xint five(5);
    EXPECT_TRUE(five.Equals(std::any(Xint(5))));
    EXPECT_TRUE(five.Equals(std::any(5)));
    EXPECT_FALSE(five.Equals(std::any(std::string("5"))));
    // The type of the held object decides, not just the number: a 64-bit 5 is not equal to an Xint
    // of 5.
    EXPECT_FALSE(five.Equals(std::any(std::int64_t{5})));
    EXPECT_FALSE(five.Equals(std::any()));
    EXPECT_FALSE(Xfloat(5.0f).Equals(std::any(5))) << "a boxed int is no float";
    EXPECT_TRUE(five == Xint(5));
    EXPECT_TRUE(five == 5);
    EXPECT_TRUE(Xint(3) < five);
    EXPECT_TRUE(five <= 5);
}

TEST(XvalueTest, CompareToAnObject) {
    // An empty std::any stands for null, and a value sorts after it.
    EXPECT_EQ(Xint(5).CompareTo(std::any()), 1);
    EXPECT_EQ(Xfloat(5).CompareTo(std::any()), 1);
    EXPECT_EQ(Xbool(true).CompareTo(std::any()), 1);
    EXPECT_LT(Xint(4).CompareTo(std::any(5)), 0);
    EXPECT_EQ(Xint(5).CompareTo(std::any(Xint(5))), 0);
    // Where Equals answers false for a foreign type, CompareTo throws, and the message differs
    // between Xfloat and Xint.
    try {
        Xfloat(1).CompareTo(std::any(5));
        FAIL() << "a boxed int does not cast to float";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "Specified cast is not valid.");
    }
    try {
        Xint(1).CompareTo(std::any(std::string("x")));
        FAIL() << "only ints compare";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "Argument must be int");
    }
}

TEST(XvalueTest, NaturalOrderOfFlagsAndNaN) {
    EXPECT_LT(Xbool(false).CompareTo(Xbool(true)), 0);
    Xfloat nan(std::nanf(""));
    EXPECT_LT(nan.CompareTo(Xfloat(-1e30f)), 0);
    // Unlike == on floats, Equals treats NaN as equal to NaN, and the line above sorts it below a
    // very small number.
    EXPECT_TRUE(nan.Equals(Xfloat(std::nanf(""))));
    // The two zeros are equal but differ in their bits, so the hash cannot simply be the raw bits.
    EXPECT_EQ(Xfloat(0.0f).GetHashCode(), Xfloat(-0.0f).GetHashCode());
    EXPECT_EQ(Xint(77).GetHashCode(), 77);
}

}  // namespace
