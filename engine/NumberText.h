#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A whole-number type that prints as a number: not bool (True/False) and not char (a character).
template <typename T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One argument of a composite format: a whole number, a double, a float, a text or a flag.
class FormatArg {
  public:
    using Value = std::variant<std::int64_t, double, float, std::string, bool>;

    template <PlainInteger T>
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value)) {}

    const Value& Get() const { return value_; }

  private:
    Value value_;
};

// Numbers as texts the way .NET prints and parses them under the invariant culture: "." as the
// decimal point, "," as the group separator, "-" as the sign, "Infinity", "-Infinity" and "NaN".
//
// Plain texts: integers in decimal; a float in the general format with at most 7 significant
// digits, a double with at most 15 (the .NET Framework's float.ToString() and double.ToString()).
// The general format writes the exponent form d.dddE+XX (sign always, at least two digits) when
// the decimal exponent is at least the precision or below -4: 12345678f gives "1.234568E+07",
// 0.0001f "0.0001", 0.00001f "1E-05".
//
// Rounding to a number of digits works on the exact binary value, to the nearest, with an exact
// tie going to the even digit; this is what .NET Core 3.0 and later do for the standard formats
// (2.675 is really 2.67499999..., so F2 gives "2.67"; 0.125 is exact, so F2 gives "0.12"). A
// negative float or double keeps its sign when it rounds to zero ("-0", "-0.00"). Integers, whose
// digits are exact anyway, round an exact half up in magnitude ("{0:E0}" of 25 is "3E+001").
//
// Standard format specifiers (letter plus optional precision, 0 to 999):
//   D  integers only: at least n digits ("{0:D2}" of 5 is "05")
//   F  fixed point with n decimals (default 2)
//   N  as F with groups of three digits ("1,234,567.00")
//   E  d.ddddddE+ddd, n decimals (default 6), exponent at least three digits
//   G  general: n significant digits (default: 7 for float, 15 for double, all for integers)
//   R  floats and doubles: the shortest text that reads back as the same value
// Lower-case letters give a lower-case exponent letter. Texts and flags ignore the specifier, as
// .NET does for types that take no format. Custom formats ("0.00", "#,##0") are not supported and
// throw engine::Error.
class NumberText {
  public:
    template <PlainInteger T>
    static std::string ToString(T value) {
        return IntegerText(static_cast<std::int64_t>(value));
    }
    static std::string ToString(float value);
    static std::string ToString(double value);
    static std::string ToString(bool value) { return value ? "True" : "False"; }

    // The value printed with a standard format specifier ("F2", "N0", "D3", "G", ...).
    static std::string ToString(const FormatArg& value, std::string_view format);

    // Invariant parses: white space around, a leading sign. Floats and doubles also take a
    // decimal point, group separators in the integer part, an exponent, and "Infinity"/"NaN" in
    // any case. Anything else, trailing junk or a value out of range gives nullopt (a value too
    // small for the type reads as zero, as in .NET).
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "True" or "False" in any case, with white space and NUL characters around (as .NET's
    // bool.Parse takes them).
    static std::optional<bool> ParseBool(std::string_view text);

    // Composite formatting as .NET's string.Format: "{index[,alignment][:format]}", with "{{" and
    // "}}" for braces. A missing argument throws engine::Error("format index 3 out of range in
    // \"...\""); a malformed format or specifier throws engine::Error naming the format.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    template <std::convertible_to<FormatArg>... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list.data(), list.size()));
    }

  private:
    static std::string IntegerText(std::int64_t value);
};

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3, -2.5 gives -3.
double RoundHalfAwayFromZero(double value);
// Rounds to `digits` decimal places (0 to 15), halves to even, as .NET's Math.Round(value,
// digits) does: the value is scaled by 10^digits, rounded to the nearest whole number with ties
// to the even one, and scaled back. So 2.5 gives 2 and 3.5 gives 4 at 0 digits, and 1/3 gives
// 0.333333 at 6. A tie is judged on the scaled binary value. Digits outside 0 to 15 are clamped;
// values of 1e16 and more (and non-finite ones) come back unchanged.
double RoundHalfToEven(double value, int digits = 0);

}  // namespace engine
