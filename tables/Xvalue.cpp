/*
 * Converts protected values between plain form, stored Base64 text and MS-NRBF records. Setting a
 * value prints it, reduces the text to ASCII and encodes it; reading runs the same steps
 * backwards, and comparisons and hashes work on the decoded result. The codec moves the stored
 * text as it is, without decoding it. It writes a nested value as a reference first and its body
 * later, and reads either from resolved nodes or directly from the record stream.
 */
#include "tables/Xvalue.h"

#include <bit>
#include <cmath>

#include "engine/Base64.h"
#include "engine/Error.h"
#include "engine/NumberText.h"
#include "engine/nrbf/Codec.h"

namespace {

// The text as 7-bit ASCII, one "?" per UTF-16 unit of every other character (so a character
// outside the basic plane gives two). Bytes that are no valid UTF-8 give one "?" each.
std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // The length test comes first, so a sequence cut off by the end of the text is rejected
        // before the loop can index past it.
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        out += length == 4 ? "??" : "?";
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The protected value held by `object`, when it holds one of the three kinds with the value
// type T.
template <typename T>
const Xvalue<T>* HeldXvalue(const std::any& object) {
    // any_cast matches the exact type held, and the abstract base cannot be stored in an any, so
    // the concrete class has to be asked for. The result points into `object` and is null on a
    // mismatch.
    if constexpr (std::is_same_v<T, int>) {
        return std::any_cast<Xint>(&object);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::any_cast<Xfloat>(&object);
    } else {
        return std::any_cast<Xbool>(&object);
    }
}

}  // namespace

// The number 12 is printed as "12" and stored as "MTI=".
template <typename T>
std::string Xvalue<T>::Encrypt(std::string_view text) {
    return engine::Base64Encode(ToAscii(text));
}

template <typename T>
std::optional<std::string> Xvalue<T>::Decrypt(std::string_view stored) {
    auto bytes = engine::Base64Decode(stored);
    if (!bytes) return std::nullopt;
    std::string text;
    text.reserve(bytes->size());
    for (auto b : *bytes)
        text += b > 0x7F ? '?' : static_cast<char>(b);
    return text;
}

// Gives exactly -1, 0 or 1; Equals, CompareTo and the comparison operators between protected
// values rest on it.
template <typename T>
int Xvalue<T>::Compare(T a, T b) {
    // Both < tests are false when NaN takes part, so without these lines NaN would count as equal
    // to every number.
    if constexpr (std::is_same_v<T, float>) {
        if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
        if (std::isnan(b)) return 1;
    }
    return a < b ? -1 : b < a ? 1 : 0;
}

template <typename T>
bool Xvalue<T>::Equals(const std::any& object) const {
    if (!object.has_value()) return false;
    // The protected kind is tried before the plain one. Neither cast converts, so an Xfloat
    // holding 2 is unequal to a boxed int 2.
    if (auto* other = HeldXvalue<T>(object)) return Equals(*other);
    if (auto* plain = std::any_cast<T>(&object)) return Equals(*plain);
    return false;
}

template <typename T>
int Xvalue<T>::CompareTo(const std::any& object) const {
    if (!object.has_value()) return 1;
    if (auto* other = HeldXvalue<T>(object)) return CompareTo(*other);
    // The test is for an int whatever T is: an Xfloat given a boxed 1.5f fails here, and given a
    // boxed 2 it fails at the cast below.
    auto* held = std::any_cast<std::int32_t>(&object);
    if (!held) throw engine::Error("Argument must be int");
    if constexpr (std::is_same_v<T, int>) {
        return CompareTo(*held);
    } else {
        throw engine::Error("Specified cast is not valid.");
    }
}

template <typename T>
int Xvalue<T>::GetHashCode() const {
    T value = Value();
    if constexpr (std::is_same_v<T, int>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else {
        // Compare treats all NaNs as equal, so they must share one hash whatever their bits.
        if (std::isnan(value)) return std::bit_cast<int>(std::numeric_limits<float>::quiet_NaN());
        if (value == 0.0f) return 0;  // +0 and -0 are equal, so they hash alike
        return std::bit_cast<int>(value);
    }
}

// The member bodies above are visible only here, and the header declares these three
// instantiations extern; another T would need its own line to link.
template class Xvalue<int>;
template class Xvalue<float>;
template class Xvalue<bool>;

Xint Xint::Increment(const Xint& input, int increment) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: 2147483647 + 1 becomes
    // -2147483648.
    auto sum = static_cast<std::uint32_t>(input.Value()) + static_cast<std::uint32_t>(increment);
    return Xint(static_cast<int>(sum));
}

std::string Xint::ToString(std::string_view format) const {
    return engine::NumberText::ToString(engine::FormatArg(Value()), format);
}

// An empty result, not an exception, reports unreadable text; Value then turns it into 0.
std::optional<int> Xint::ConvertFromString(std::string_view text) const {
    return engine::NumberText::ParseInt(text);
}

std::string Xint::ConvertToString(int value) const {
    return engine::NumberText::ToString(value);
}

// The sum is stored as printed text, so it is rounded to 7 significant digits: 0.123456789 reads
// back as 0.1234568.
Xfloat Xfloat::Increment(const Xfloat& input, float increment) {
    return Xfloat(input.Value() + increment);
}

std::string Xfloat::ToString(std::string_view format) const {
    return engine::NumberText::ToString(engine::FormatArg(Value()), format);
}

std::optional<float> Xfloat::ConvertFromString(std::string_view text) const {
    return engine::NumberText::ParseFloat(text);
}

std::string Xfloat::ConvertToString(float value) const {
    return engine::NumberText::ToString(value);
}

std::optional<bool> Xbool::ConvertFromString(std::string_view text) const {
    return engine::NumberText::ParseBool(text);
}

std::string Xbool::ConvertToString(bool value) const {
    return engine::NumberText::ToString(value);
}

// The class name of each kind on the wire.
template <typename X>
constexpr std::string_view kNetName = std::is_same_v<X, Xint>     ? "Xint"
                                      : std::is_same_v<X, Xfloat> ? "Xfloat"
                                                                  : "Xbool";

// The local static is built on first use, so Layout can call this during start-up without
// depending on initialization order, and the returned reference stays valid.
template <typename X>
const engine::nrbf::Wire& XvalueCodec<X>::GetWire() {
    static const engine::nrbf::Wire w = engine::nrbf::OwnClassWire(kNetName<X>);
    return w;
}

template <typename X>
const engine::nrbf::ClassLayout& XvalueCodec<X>::Layout() {
    using Stored = engine::nrbf::Codec<std::optional<std::string>>;
    static const engine::nrbf::ClassLayout l(GetWire(), {{"Xvalue`1+InternalData", &Stored::GetWire()}});
    return l;
}

// Writes the class record and then its one member; the order must follow Layout.
template <typename X>
void XvalueCodec<X>::WriteObject(engine::nrbf::Encoder& e, const X& v, std::int32_t id) {
    e.BeginClass(Layout(), id);
    engine::nrbf::WriteMember(e, v.internal_);
}

// Writes a reference now and queues the body under the same id. The queue keeps the address of
// `v`, so `v` must stay alive and unmoved until the queued bodies are written.
template <typename X>
void XvalueCodec<X>::Write(engine::nrbf::Encoder& e, const X& v) {
    if (IsNull(v)) {
        e.Null();
        return;
    }
    std::int32_t id = e.NewId();
    e.Reference(id);
    e.Enqueue(
        &v,
        [](engine::nrbf::Encoder& enc, const void* object, std::int32_t at) {
            WriteObject(enc, *static_cast<const X*>(object), at);
        },
        id);
}

// Has no null test, unlike Write: a root without stored text becomes an object whose member is
// null.
template <typename X>
void XvalueCodec<X>::WriteRoot(engine::nrbf::Encoder& e, const X& v) {
    WriteObject(e, v, e.NewId());
}

// A null clears `out`, so no earlier stored text survives; anything else is resolved to its node
// and read as a root is.
template <typename X>
void XvalueCodec<X>::Read(engine::nrbf::Binder& b, const engine::nrbf::Value& value, X& out) {
    if (value.kind == engine::nrbf::ValueKind::Null) {
        out = X();
        return;
    }
    ReadRoot(b, b.Resolve(value, GetWire()), out);
}

template <typename X>
void XvalueCodec<X>::ReadRoot(engine::nrbf::Binder& b, const engine::nrbf::Node& node, X& out) {
    auto visit = b.Enter(node);
    b.ExpectClass(node, GetWire());
    const auto& m = b.Members(node, Layout());
    // m[0] is the position in this node of the layout's single member. The text goes into a local
    // first, so `out` keeps its old value if reading throws.
    std::optional<std::string> stored;
    engine::nrbf::ReadMember(b, node.values[static_cast<std::size_t>(m[0])], stored, "Xvalue`1+InternalData");
    out = X();
    out.internal_ = std::move(stored);
}

// The streaming counterpart of Read, with the same clearing on null.
template <typename X>
void XvalueCodec<X>::DirectFrom(engine::nrbf::DirectReader& r, const engine::nrbf::Held& held, X& out) {
    if (held.kind == engine::nrbf::HeldKind::Null) {
        out = X();
        return;
    }
    r.Take<XvalueCodec>(held, out);
}

// Checks the record's class against Layout before taking the member, and fills `out` in place,
// without the local copy that ReadRoot uses.
template <typename X>
void XvalueCodec<X>::DirectObject(engine::nrbf::DirectReader& r, const engine::nrbf::RecordHead& h, X& out) {
    auto visit = r.Enter();
    r.Expect(r.ClassRecord(h), Layout());
    // The stored text is all a protected value holds; reading the member sets or clears it.
    engine::nrbf::DirectMember(r, out.internal_);
}

template <typename X>
void XvalueCodec<X>::DirectRoot(engine::nrbf::DirectReader& r, const engine::nrbf::RecordHead& h, X& out) {
    DirectObject(r, h, out);
}

// Adds the normalized class name of this kind to the set.
template <typename X>
void XvalueCodec<X>::Collect(engine::nrbf::NameSet& s) {
    s.names.insert(GetWire().normalized);
}

// The codec bodies are also visible only here, so the header's Codec specializations link against
// these three.
template struct XvalueCodec<Xint>;
template struct XvalueCodec<Xfloat>;
template struct XvalueCodec<Xbool>;
