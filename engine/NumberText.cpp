/*
 * Turns numbers into text by .NET-style format specifiers and reads them back, independent of the
 * C locale. Most numeric formatting goes through Decimal: a value becomes exact or shortest
 * digits, RoundTo cuts them to the wanted precision where needed, and General, Fixed or Scientific
 * lays them out. Format splits a composite string into literal text and items and passes each item
 * to ToString, which chooses the path by the argument's type. Bad formats throw engine::Error,
 * whereas the Parse functions answer bad text with nullopt.
 */
#include "engine/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Error.h"

namespace engine {

namespace {

// A finite number as its decimal digits: value = 0.d1d2d3... x 10^scale, without leading or
// trailing zeros (zero has no digits). This is the shape .NET's own formatting works on.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the point stands, counted from before the first digit: 123.45 is "12345" with scale 3,
    // and 0.0012 is "12" with scale -2.
    int scale = 0;
};

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Dropping trailing zeros leaves the scale alone, as it counts from the front. Only zero needs
    // it reset, so that it has a single form.
    if (d.digits.empty()) d.scale = 0;
}

// Reads "d.ddde[+-]xx" as written by std::to_chars in scientific form.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus.
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // The scientific form has its point after the first digit and Decimal has it before, hence the
    // one: "1.2345e+02" gives "12345" with scale 3.
    d.scale = exponent + 1;
    auto first = d.digits.find_first_not_of('0');
    // Zero keeps its sign, so -0.0 is written as "-0".
    if (first == std::string::npos) return Decimal{negative, {}, 0};
    TrimTrailingZeros(d);
    return d;
}

// Every digit of the exact binary value (a double has at most 767 significant digits).
Decimal ExactDecimal(double value) {
    // Room for one digit, the point, 780 decimals and the exponent, so to_chars cannot run out of
    // space. Rounding later from the exact digits shows which side of a half a value is on: the
    // double 2.675 is stored slightly below it and gives 2.67 with F2.
    char buffer[1024];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 780);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                          std::signbit(value));
}

// The shortest digits that read back as the same value of the type.
template <typename T>
Decimal ShortestDecimal(T value) {
    // The overload for T matters: 0.1f gives just "1" as a float, but would give many more digits
    // if widened to double first.
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                          std::signbit(value));
}

Decimal IntegerDecimal(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negated as unsigned, because the magnitude of the most negative int64 does not fit a signed
    // one.
    std::uint64_t magnitude =
        d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    // Taken before the zeros are trimmed: 1500 becomes "15" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// How an exact half is rounded: floating-point values go to the even digit (their digits are
// exact, as in .NET Core); integers go up in magnitude, as .NET rounds integer digits.
enum class Tie { ToEven, AwayFromZero };

// Keeps the first `keep` digits, rounding the rest to the nearest. `keep` may be 0 or negative
// (everything is rounded away).
void RoundTo(Decimal& d, int keep, Tie tie = Tie::ToEven) {
    // Too few digits are not padded here; the layout functions get the missing zeros from DigitAt.
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place below the first dropped one, so the value is under a
    // tenth of the last kept unit and becomes zero. With `keep` 0 it can still round up: 0.6 to no
    // decimals gives 1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    auto at = static_cast<std::size_t>(keep);
    char next = d.digits[at];
    bool up = next > '5';
    if (next == '5') {
        // A non-zero digit after the 5 puts the value above the half, so the tie rule does not
        // apply.
        bool beyond = d.digits.find_first_not_of('0', at + 1) != std::string::npos;
        // With no kept digit the last one counts as 0, which is even, so 0.5 with F0 gives 0.
        int last = at > 0 ? d.digits[at - 1] - '0' : 0;
        up = beyond || tie == Tie::AwayFromZero || last % 2 == 1;
    }
    d.digits.resize(at);
    if (up) {
        // Carries through a run of nines. 9.96 kept to two digits is "99", which turns to "00"; a
        // 1 goes in front, the scale rises from 1 to 2, and after trimming "1" with scale 2 stands
        // for 10.
        int i = static_cast<int>(at) - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    TrimTrailingZeros(d);
}

// Digit i of the number counted from its first digit, zero beyond the stored ones.
char DigitAt(const Decimal& d, int i) {
    // A negative index also gives zero, which Fixed relies on for small values: 0.0012 with four
    // decimals starts at index -2 and reads 0, 0, 1, 2.
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

std::string ExponentText(int exponent, int minDigits, char letter) {
    std::string digits = std::to_string(std::abs(exponent));
    // The minimum only pads: 5 gives "E+05" with two digits, while 100 stays "E+100".
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return std::string(1, letter) + (exponent < 0 ? '-' : '+') + digits;
}

std::string Sign(const Decimal& d) {
    return d.negative ? "-" : "";
}

// .NET's general format: `precision` significant digits already applied.
std::string General(const Decimal& d, int precision, char letter) {
    if (d.digits.empty()) return Sign(d) + "0";
    std::string out = Sign(d);
    int scale = d.scale;
    // Exponent form starts when the whole part needs more digits than the precision, or when more
    // than three zeros follow the point. 0.0001 has scale -3 and stays as it is; 0.00001 has scale
    // -4 and becomes 1E-05.
    if (scale > precision || scale < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        return out + ExponentText(scale - 1, 2, letter);
    }
    if (scale <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-scale), '0') + d.digits;
        return out;
    }
    // Places beyond the stored digits are filled with zeros, so "15" with scale 4 is written as
    // 1500.
    for (int i = 0; i < scale; ++i)
        out += DigitAt(d, i);
    if (static_cast<int>(d.digits.size()) > scale)
        out += "." + d.digits.substr(static_cast<std::size_t>(scale));
    return out;
}

// Fixed point with `decimals` digits after the point, rounding already applied.
std::string Fixed(const Decimal& d, int decimals, bool groups) {
    std::string whole;
    if (d.scale <= 0) {
        whole = "0";
    } else {
        for (int i = 0; i < d.scale; ++i)
            whole += DigitAt(d, i);
    }
    if (groups)
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(static_cast<std::size_t>(at), ",");
    std::string out = Sign(d) + whole;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += DigitAt(d, d.scale + i);
    }
    return out;
}

std::string Scientific(const Decimal& d, int decimals, char letter) {
    std::string out = Sign(d) + DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i)
            out += DigitAt(d, i);
    }
    // Zero has scale 0, which would give the exponent -1, so it is set to 0. For 1234.5 with E2
    // the scale is 4 and the text is 1.23E+003.
    return out + ExponentText(d.digits.empty() ? 0 : d.scale - 1, 3, letter);
}

struct Specifier {
    char letter = 0;     // upper case; 0 for none
    bool lower = false;  // written in lower case
    int precision = -1;  // -1 when not given
};

std::optional<Specifier> ParseSpecifier(std::string_view format) {
    Specifier specifier;
    if (format.empty()) return specifier;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    specifier.lower = c >= 'a';
    specifier.letter = static_cast<char>(specifier.lower ? c - 'a' + 'A' : c);
    std::string_view digits = format.substr(1);
    if (digits.empty()) return specifier;
    // At most three characters may follow the letter, which keeps the precision, and so the
    // padding it can ask for, at 999 or less.
    if (digits.size() > 3) return std::nullopt;
    int precision = 0;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    specifier.precision = precision;
    return specifier;
}

[[noreturn]] void BadSpecifier(std::string_view format, const char* kind) {
    throw Error("unsupported number format \"" + std::string(format) + "\" for " + kind);
}

std::string FormatInteger(std::int64_t value, std::string_view format) {
    auto specifier = ParseSpecifier(format);
    if (!specifier) BadSpecifier(format, "an integer");
    Decimal d = IntegerDecimal(value);
    char e = specifier->lower ? 'e' : 'E';
    switch (specifier->letter) {
        case 0:
            return std::to_string(value);
        case 'D': {
            std::uint64_t magnitude =
                value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            std::string digits = std::to_string(magnitude);
            // The precision counts digits without the sign, so -5 with D3 gives -005.
            if (static_cast<int>(digits.size()) < specifier->precision)
                digits.insert(0, static_cast<std::size_t>(specifier->precision) - digits.size(), '0');
            return (value < 0 ? "-" : "") + digits;
        }
        case 'G':
            // G0 behaves like plain G. With G2, 1250 rounds its half upwards to "13" with scale 4,
            // which exceeds the precision, so the result is 1.3E+03.
            if (specifier->precision > 0) {
                RoundTo(d, specifier->precision, Tie::AwayFromZero);
                return General(d, specifier->precision, e);
            }
            // No scale can exceed this precision, so an integer without a given one is written in
            // full.
            return General(d, std::numeric_limits<int>::max(), e);
        case 'F':
        case 'N': {
            int decimals = specifier->precision < 0 ? 2 : specifier->precision;
            // No rounding is needed, since an integer has no digits after the point; the decimals
            // are all zeros.
            return Fixed(d, decimals, specifier->letter == 'N');
        }
        case 'E': {
            int decimals = specifier->precision < 0 ? 6 : specifier->precision;
            // One more than the decimals, for the digit before the point.
            RoundTo(d, decimals + 1, Tie::AwayFromZero);
            return Scientific(d, decimals, e);
        }
        default:
            BadSpecifier(format, "an integer");
    }
}

template <typename T>
std::string FormatFloating(T value, std::string_view format) {
    constexpr bool isFloat = std::is_same_v<T, float>;
    constexpr int defaultPrecision = isFloat ? 7 : 15;
    auto specifier = ParseSpecifier(format);
    if (!specifier) BadSpecifier(format, isFloat ? "a float" : "a double");
    // NaN and the infinities have no digits to lay out, so they return before the specifier's
    // letter and precision are used.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char e = specifier->lower ? 'e' : 'E';
    switch (specifier->letter) {
        case 0:
        case 'G': {
            int precision = specifier->precision > 0 ? specifier->precision : defaultPrecision;
            // Widening a float to double is exact, so these are the float's own digits. Cut to
            // seven, 0.1f comes out as 0.1.
            Decimal d = ExactDecimal(static_cast<double>(value));
            RoundTo(d, precision);
            return General(d, precision, specifier->letter == 0 ? 'E' : e);
        }
        case 'R': {
            Decimal d = ShortestDecimal(value);
            // At least as many as the digits, so that none is lost to the layout, and otherwise
            // the default, so that a short value such as 1000 is not pushed into exponent form.
            int precision = std::max(static_cast<int>(d.digits.size()), defaultPrecision);
            return General(d, precision, e);
        }
        case 'F':
        case 'N': {
            int decimals = specifier->precision < 0 ? 2 : specifier->precision;
            Decimal d = ExactDecimal(static_cast<double>(value));
            // RoundTo counts from the first digit, so the whole digits are added to the decimals:
            // 12.345 with F1 keeps 2 + 1 digits and gives 12.3. For small values the sum can be
            // zero or negative, which RoundTo handles. The sign survives, so -0.001 with F2 gives
            // -0.00.
            RoundTo(d, d.scale + decimals);
            return Fixed(d, decimals, specifier->letter == 'N');
        }
        case 'E': {
            int decimals = specifier->precision < 0 ? 6 : specifier->precision;
            Decimal d = ExactDecimal(static_cast<double>(value));
            RoundTo(d, decimals + 1);
            return Scientific(d, decimals, e);
        }
        default:
            BadSpecifier(format, isFloat ? "a float" : "a double");
    }
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// White space around the text; with `nul`, NUL characters as well.
std::string_view TrimWhite(std::string_view text, bool nul = false) {
    auto trimmed = [nul](char c) { return IsWhite(c) || (nul && c == '\0'); };
    while (!text.empty() && trimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, independent of the locale; other bytes must match exactly.
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimWhite(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate the magnitude unsigned so that the most negative value fits.
    using U = std::make_unsigned_t<T>;
    // A negative number may reach one more than a positive one: 2147483648 against 2147483647 for
    // 32 bits.
    const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1u
                             : static_cast<U>(std::numeric_limits<T>::max());
    U magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        U digit = static_cast<U>(c - '0');
        // Checked before multiplying, so the magnitude cannot wrap. At 214748364 with digit 8 the
        // bound is 214748363 for a positive 32-bit number, which is refused, and 214748364 for a
        // negative one, which passes.
        if (magnitude > (limit - digit) / 10u) return std::nullopt;
        magnitude = static_cast<U>(magnitude * 10u + digit);
    }
    if (negative) return static_cast<T>(0 - magnitude);
    return static_cast<T>(magnitude);
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
    text = TrimWhite(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "Infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // The sign is accepted before NaN but has no effect on the result.
    if (EqualsNoCase(body, "NaN")) return std::numeric_limits<T>::quiet_NaN();

    // Rebuild the number without group separators for from_chars: digits, point, exponent.
    std::string clean;
    std::size_t i = 0;
    int mantissaDigits = 0;
    int firstNonZero = -1;  // position of the first non-zero digit relative to the point
    int wholeDigits = 0;
    for (; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            // The whole digits read so far give its position; later, digits after the point
            // continue the same count.
            if (firstNonZero < 0 && c != '0') firstNonZero = wholeDigits;
            clean += c;
            ++wholeDigits;
            ++mantissaDigits;
        } else if (c == ',' && wholeDigits > 0) {
            continue;  // a group separator, accepted anywhere after the first digit
        } else {
            break;
        }
    }
    int leadingPlace = wholeDigits;  // digits before the point: the place of the first one
    if (i < body.size() && body[i] == '.') {
        clean += '.';
        int fraction = 0;
        for (++i; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
            if (firstNonZero < 0 && body[i] != '0') firstNonZero = wholeDigits + fraction;
            clean += body[i];
            ++fraction;
            ++mantissaDigits;
        }
    }
    // At least one digit is needed on either side of the point, so "5." and ".5" pass while "."
    // and a lone sign do not.
    if (mantissaDigits == 0) return std::nullopt;
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) expNegative = body[j++] == '-';
        std::size_t expStart = j;
        for (; j < body.size() && body[j] >= '0' && body[j] <= '9'; ++j)
            exponent = std::min(exponent * 10 + (body[j] - '0'), 1000000L);  // saturates far beyond any range
        // An exponent letter without digits makes the whole text invalid.
        if (j == expStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
        i = j;
    }
    // Anything left over is an error, so "1.5abc" is not read as 1.5.
    if (i != body.size()) return std::nullopt;
    if (exponent != 0) clean += "e" + std::to_string(exponent);

    T value{};
    auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ptr != clean.data() + clean.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is out of range.
        long place = static_cast<long>(leadingPlace - firstNonZero) + exponent;
        // from_chars reports the same error for too large and too small, so the place of the first
        // non-zero digit decides. "1e400" gives 1 - 0 + 400 = 401 and is refused; "1e-400" gives
        // -399 and reads as zero.
        if (firstNonZero >= 0 && place > 0) return std::nullopt;
        value = T(0);
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    // `clean` carries no sign, so it is applied here; "-0" therefore gives negative zero.
    return negative ? -value : value;
}

// Pads to the alignment width: right-aligned for a positive width, left-aligned for a negative one.
std::string Align(std::string text, int alignment) {
    std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    std::size_t length = 0;
    // Counts UTF-8 code points by skipping continuation bytes, so a two-byte letter takes one
    // column.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++length;
    // The width is a minimum: longer text is returned whole, never cut.
    if (length >= width) return text;
    std::string pad(width - length, ' ');
    return alignment > 0 ? pad + text : text + pad;
}

}  // namespace

std::string NumberText::IntegerText(std::int64_t value) {
    return std::to_string(value);
}

std::string NumberText::ToString(float value) {
    return FormatFloating(value, "");
}
std::string NumberText::ToString(double value) {
    return FormatFloating(value, "");
}

std::string NumberText::ToString(const FormatArg& value, std::string_view format) {
    // The format matters to numbers only; a bool gives True or False, and the remaining kind is
    // returned as it is, whatever the specifier.
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
                return FormatInteger(v, format);
            else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
                return FormatFloating(v, format);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return v;
        },
        value.Get());
}

std::optional<std::int32_t> NumberText::ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}
std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = TrimWhite(text, true);
    if (EqualsNoCase(text, "True")) return true;
    if (EqualsNoCase(text, "False")) return false;
    return std::nullopt;
}

std::string NumberText::Format(std::string_view format, std::span<const FormatArg> args) {
    auto fail = [&](const std::string& what, std::size_t at) -> Error {
        return Error("invalid format \"" + std::string(format) + "\": " + what + " at position " +
                     std::to_string(at));
    };
    auto skipSpaces = [&](std::size_t& i) {
        while (i < format.size() && format[i] == ' ')
            ++i;
    };
    // Argument text is appended without being scanned again, so braces inside an argument stay
    // literal. As an example, "{0,6:F1}" with the double 2.25 reads index 0, width 6 and specifier
    // F1, formats 2.2 (a half goes to the even digit) and pads it with three spaces on the left.
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw fail("unmatched '}'", i);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // Kept so that most messages about the item can point at its opening brace.
        std::size_t start = i++;
        // Index.
        if (i >= format.size() || format[i] < '0' || format[i] > '9') throw fail("no argument index", start);
        std::size_t index = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i++] - '0');
            // Stops long before the index could overflow, however many digits follow.
            if (index >= 1000000) throw fail("argument index too large", start);
        }
        skipSpaces(i);
        // Alignment.
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            skipSpaces(i);
            bool left = i < format.size() && format[i] == '-';
            if (left) ++i;
            if (i >= format.size() || format[i] < '0' || format[i] > '9')
                throw fail("no alignment width", start);
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i++] - '0');
                if (alignment >= 1000000) throw fail("alignment too large", start);
            }
            if (left) alignment = -alignment;
            skipSpaces(i);
        }
        // Format specifier.
        std::string_view specifier;
        if (i < format.size() && format[i] == ':') {
            std::size_t specifierStart = ++i;
            // The specifier runs to the first closing brace, spaces included, and cannot hold a
            // brace of its own.
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') throw fail("'{' inside a format item", i);
                ++i;
            }
            specifier = format.substr(specifierStart, i - specifierStart);
        }
        if (i >= format.size() || format[i] != '}') throw fail("unclosed format item", start);
        ++i;
        // Tested once the item is complete, so a malformed item is reported as such even when its
        // index is out of range too.
        if (index >= args.size())
            throw Error("format index " + std::to_string(index) + " out of range in \"" +
                        std::string(format) + "\"");
        std::string text;
        try {
            text = ToString(args[index], specifier);
        } catch (const Error& e) {
            // The inner message names only the specifier; the whole format string is added to show
            // where it came from.
            throw Error(std::string(e.what()) + " in \"" + std::string(format) + "\"");
        }
        out += alignment == 0 ? text : Align(std::move(text), alignment);
    }
    return out;
}

double RoundHalfAwayFromZero(double value) {
    // Halves move away from zero in both directions: 2.5 gives 3 and -2.5 gives -3.
    return std::round(value);
}

double RoundHalfToEven(double value, int digits) {
    static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Keeps the index within the table of powers.
    digits = std::clamp(digits, 0, 15);
    // Doubles this large have no fractional part, so there is nothing to round; NaN and the
    // infinities also return unchanged.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    // The half is judged after scaling: 0.125 to two digits becomes 12.5, then 12, giving 0.12.
    // Scaling rounds as well, so 2.675 becomes exactly 267.5 and gives 2.68, where F2 works on the
    // exact digits and gives 2.67.
    const double power = kPower10[digits];
    // std::nearbyint rounds ties to even in the default rounding mode.
    return std::nearbyint(value * power) / power;
}

}  // namespace engine
