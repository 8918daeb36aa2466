#pragma once
#include <any>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::nrbf {
template <class T>
struct Codec;
struct Wire;
struct ClassLayout;
struct Value;
struct Node;
struct NameSet;
struct RecordHead;
struct Held;
class Encoder;
class Binder;
class DirectReader;
}  // namespace engine::nrbf

// Protected values: every number or flag in a table row is held only as the Base64 text of its
// printed form and decoded and parsed again on every read. Numbers are printed and parsed with
// the invariant culture ("." as the decimal point), so a blob reads back the same on any machine.
//
// The stored form is standard Base64 of the value's text as 7-bit ASCII: printing turns every
// character outside ASCII into "?", decoding turns every byte above 0x7F into "?". A value with
// no stored text, or a stored text that does not decode to a valid value, reads as zero.
//
// On the wire (MS-NRBF) an Xint, Xfloat or Xbool is a class with the one member
// "Xvalue`1+InternalData" (the private field of the generic base, named the way the .NET
// formatter names an inherited private field), a string or null.
template <typename T>
class Xvalue {
  public:
    virtual ~Xvalue() = default;

    // Decodes and parses the stored form; zero (0, 0.0, false) on any failure, without a log.
    T Value() const {
        if (!internal_) return T{};
        auto text = Decrypt(*internal_);
        if (!text) return T{};
        auto value = ConvertFromString(*text);
        return value ? *value : T{};
    }
    void SetValue(T value) { internal_ = Encrypt(ConvertToString(value)); }

    // The stored form itself; none for a value created without one.
    const std::optional<std::string>& Internal() const { return internal_; }
    void SetInternal(std::optional<std::string> stored) { internal_ = std::move(stored); }

    // Base64 of the text's ASCII bytes, and back. Decrypt gives nothing for malformed Base64.
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view stored);
    // The stored form of a sheet cell's text; the table compiler uses it.
    static std::string TableToEncrypt(std::string_view cell_text) { return Encrypt(cell_text); }

    // The plain value read by the whole game.
    operator T() const { return Value(); }  // NOLINT: implicit, as table cells are read

    // Equality and order of the plain values; false sorts before true, a float NaN before every
    // number and equal to another NaN.
    bool Equals(const Xvalue& other) const { return Compare(Value(), other.Value()) == 0; }
    bool Equals(T other) const { return Compare(Value(), other) == 0; }
    int CompareTo(const Xvalue& other) const { return Compare(Value(), other.Value()); }
    int CompareTo(T other) const { return Compare(Value(), other); }

    // Comparison with "any object": another protected value of the same T (Xint, Xfloat or
    // Xbool), or a boxed plain T; anything else, or no object, is unequal.
    bool Equals(const std::any& object) const;
    // No object: 1. A protected value of the same T: CompareTo. Anything else must hold a plain
    // 32-bit int (else engine::Error "Argument must be int"), which is then compared as a T;
    // that works for Xint and fails with engine::Error "Specified cast is not valid." for the
    // others, as the cast of a boxed int to float or bool does.
    int CompareTo(const std::any& object) const;

    // The hash of the plain value, as .NET computes it for T.
    int GetHashCode() const;
    // The plain value printed as its stored text is made.
    std::string ToString() const { return ConvertToString(Value()); }

    virtual std::optional<T> ConvertFromString(std::string_view text) const = 0;
    virtual std::string ConvertToString(T value) const = 0;

  protected:
    template <typename X>
    friend struct XvalueCodec;

    Xvalue() = default;
    Xvalue(const Xvalue&) = default;
    Xvalue& operator=(const Xvalue&) = default;
    Xvalue(Xvalue&&) noexcept = default;
    Xvalue& operator=(Xvalue&&) noexcept = default;

    static int Compare(T a, T b);

  private:
    std::optional<std::string> internal_;
};

// A 32-bit signed integer. Reading accepts white space around and a leading sign; decimals and
// group separators are refused.
class Xint final : public Xvalue<int> {
  public:
    Xint() = default;
    Xint(int value) { SetValue(value); }  // NOLINT: implicit, as from the plain type
    // The text taken as the stored form as it is (it must already be Base64); nothing is checked.
    explicit Xint(std::string stored) { SetInternal(std::move(stored)); }

    // A new value holding input + increment; integer overflow wraps.
    static Xint Increment(const Xint& input, int increment);
    Xint& operator++() { return *this = Increment(*this, 1); }
    Xint& operator--() { return *this = Increment(*this, -1); }
    Xint operator++(int) {
        Xint old = *this;
        ++*this;
        return old;
    }
    Xint operator--(int) {
        Xint old = *this;
        --*this;
        return old;
    }

    // The plain value with a standard .NET format ("D3", "N0", ...).
    std::string ToString(std::string_view format) const;
    using Xvalue::ToString;

    std::optional<int> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(int value) const override;
};

// A 32-bit float, printed in the general format with at most 7 significant digits.
class Xfloat final : public Xvalue<float> {
  public:
    Xfloat() = default;
    Xfloat(float value) { SetValue(value); }  // NOLINT: implicit, as from the plain type
    explicit Xfloat(std::string stored) { SetInternal(std::move(stored)); }

    static Xfloat Increment(const Xfloat& input, float increment);
    Xfloat& operator++() { return *this = Increment(*this, 1.0f); }
    Xfloat& operator--() { return *this = Increment(*this, -1.0f); }
    Xfloat operator++(int) {
        Xfloat old = *this;
        ++*this;
        return old;
    }
    Xfloat operator--(int) {
        Xfloat old = *this;
        --*this;
        return old;
    }

    std::string ToString(std::string_view format) const;
    using Xvalue::ToString;

    std::optional<float> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(float value) const override;
};

// A flag, printed True or False; reading takes either word in any letter case.
class Xbool final : public Xvalue<bool> {
  public:
    Xbool() = default;
    Xbool(bool value) { SetValue(value); }  // NOLINT: implicit, as from the plain type
    explicit Xbool(std::string stored) { SetInternal(std::move(stored)); }
    // A string literal is a stored form too (without this it would turn into the flag true).
    explicit Xbool(const char* stored) { SetInternal(std::string(stored)); }

    Xbool operator!() const { return Xbool(!Value()); }

    std::optional<bool> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(bool value) const override;
};

// Equality and order with each other (the plain values compared, as CompareTo does) and with
// plain numbers and flags (the plain value compared with the number as C++ compares them).
#define SNOUT_XVALUE_COMPARISONS(X)                                   \
    inline bool operator==(const X& a, const X& b) {                  \
        return a.Equals(b);                                           \
    }                                                                 \
    inline std::strong_ordering operator<=>(const X& a, const X& b) { \
        return a.CompareTo(b) <=> 0;                                  \
    }                                                                 \
    template <typename A>                                             \
    requires std::is_arithmetic_v<A>                                  \
    bool operator==(const X& a, A b) {                                \
        return a.Value() == b;                                        \
    }                                                                 \
    template <typename A>                                             \
    requires std::is_arithmetic_v<A>                                  \
    auto operator<=>(const X& a, A b) {                               \
        return a.Value() <=> b;                                       \
    }
SNOUT_XVALUE_COMPARISONS(Xint)
SNOUT_XVALUE_COMPARISONS(Xfloat)
SNOUT_XVALUE_COMPARISONS(Xbool)
#undef SNOUT_XVALUE_COMPARISONS

extern template class Xvalue<int>;
extern template class Xvalue<float>;
extern template class Xvalue<bool>;

// The MS-NRBF form of Xint, Xfloat and Xbool: a class of that name with the one member
// "Xvalue`1+InternalData" (a string or null). A value without stored text is written as null and
// null reads back as a value without stored text, so an empty table cell stays empty.
template <typename X>
struct XvalueCodec {
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = true;
    static constexpr bool kInlineFirst = false;
    static constexpr bool kReadAhead = true;  // written after the row or list that refers to it

    static const engine::nrbf::Wire& GetWire();
    static const engine::nrbf::ClassLayout& Layout();
    static bool IsNull(const X& v) { return !v.Internal(); }
    static void Write(engine::nrbf::Encoder& e, const X& v);
    static void WriteObject(engine::nrbf::Encoder& e, const X& v, std::int32_t id);
    static void WriteRoot(engine::nrbf::Encoder& e, const X& v);
    static void Read(engine::nrbf::Binder& b, const engine::nrbf::Value& value, X& out);
    static void ReadRoot(engine::nrbf::Binder& b, const engine::nrbf::Node& node, X& out);
    static void DirectFrom(engine::nrbf::DirectReader& r, const engine::nrbf::Held& held, X& out);
    static void DirectObject(engine::nrbf::DirectReader& r, const engine::nrbf::RecordHead& h, X& out);
    static void DirectRoot(engine::nrbf::DirectReader& r, const engine::nrbf::RecordHead& h, X& out);
    static void Collect(engine::nrbf::NameSet& s);
};

template <>
struct engine::nrbf::Codec<Xint> : XvalueCodec<Xint> {};
template <>
struct engine::nrbf::Codec<Xfloat> : XvalueCodec<Xfloat> {};
template <>
struct engine::nrbf::Codec<Xbool> : XvalueCodec<Xbool> {};
