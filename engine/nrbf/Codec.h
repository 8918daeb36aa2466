#pragma once
#include <algorithm>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/DateTime.h"
#include "engine/OrderedDict.h"
#include "engine/nrbf/Binder.h"
#include "engine/nrbf/Direct.h"
#include "engine/nrbf/Encoder.h"
#include "engine/nrbf/Record.h"
#include "engine/nrbf/Wire.h"

// How each C++ type is written and read. Every Codec<T> has:
//   GetWire()                 its name and member type on the wire
//   kPrimitive                written raw inside its holder (WritePrimitive / Decode)
//   kValueType                written in place as a record of its own (enums); an empty
//                             array slot of it is a default value, not null
//   kNullable                 may be null (IsNull); kInlineFirst: written in place the first
//                             time and referred to after (strings)
//   Write(e, v)               as a member or array element
//   WriteObject(e, v, id)     the object record itself (reference types)
//   WriteRoot(e, v)           as the root of a stream
//   Read(b, value, out)       from a member or element
//   ReadRoot(b, node, out)    from the root record
//   DirectFrom(r, held, out)  from a member or element, straight from the stream (Direct.h)
//   DirectObject(r, head, out) from its object record, straight from the stream
//   DirectRoot(r, head, out)  from the root record, straight from the stream
//   DirectMemberOf(r, out)    optional: a member read in one step in its usual form (strings)
//   kReadAhead                optional: its record usually comes after its holder's, which
//                             refers to it (DirectFrom reads such a reference with Take)
//   Collect(names)            the class names it may meet
namespace engine::nrbf {

template <class>
inline constexpr bool kNoCodec = false;

template <class T>
struct Codec {
    static_assert(kNoCodec<T>, "this type has no NRBF form: declare it with NRBF_RECORD or NRBF_ENUM");
};

template <class T>
concept DeclaredRecord = requires {
    typename decltype(NrbfDescribe(static_cast<const T*>(nullptr)))::IsRecord;
};
template <class T>
concept DeclaredEnum = std::is_enum_v<T> && requires {
    typename decltype(NrbfDescribe(static_cast<const T*>(nullptr)))::IsEnum;
};

template <class T>
void WriteMember(Encoder& e, const T& v) {
    if constexpr (Codec<T>::kPrimitive)
        Codec<T>::WritePrimitive(e.out, v);
    else
        Codec<T>::Write(e, v);
}

// The general path of ReadMember, out of line: it names the member when it fails.
template <class T>
[[gnu::noinline]] void ReadNamedMember(Binder& b, const Value& value, T& out, std::string_view name) {
    try {
        Codec<T>::Read(b, value, out);
    } catch (Failure& f) {
        f.Within(std::string(name));
        throw;
    }
}

// Reads a member's value, naming the member in the path of an error. A plain number or flag of
// the expected type is read in place, in the caller; anything else takes the general path.
template <class T>
[[gnu::always_inline]] inline void ReadMember(Binder& b, const Value& value, T& out, std::string_view name) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (value.kind == ValueKind::Primitive && value.primitive == Codec<T>::kType) {
            out = Codec<T>::Decode(value.bits, value.offset);
            return;
        }
    }
    ReadNamedMember(b, value, out, name);
}

// Reads a member straight from the stream: raw when its codec writes it raw, in one step when
// its codec reads its usual form so (DirectMemberOf), else the record that follows.
template <class T>
void DirectMember(DirectReader& r, T& out) {
    using C = Codec<T>;
    if constexpr (C::kPrimitive) {
        out = r.Raw<C>();
    } else if constexpr (requires { C::DirectMemberOf(r, out); }) {
        C::DirectMemberOf(r, out);
    } else if constexpr (requires { C::kReadAhead; }) {
        // Usually a reference to its record, still to come, or null.
        if (r.TakeForward<C>(out)) return;
        C::DirectFrom(r, r.NullMember() ? Held{} : r.NextMember(), out);
    } else {
        C::DirectFrom(r, r.NextMember(), out);
    }
}

// ---- primitives --------------------------------------------------------------------------

template <class T, PrimitiveType P>
struct PrimitiveCodec {
    static constexpr bool kPrimitive = true;
    static constexpr bool kValueType = true;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;
    static constexpr PrimitiveType kType = P;

    static const Wire& GetWire() {
        static const Wire w = PrimitiveWire(P);
        return w;
    }
    static void WritePrimitive(ByteWriter& out, const T& v) {
        if constexpr (std::is_same_v<T, bool>)
            out.U8(v ? 1 : 0);
        else
            out.Raw(&v, sizeof v);
    }
    static T Decode(std::uint64_t bits, std::size_t) {
        if constexpr (std::is_same_v<T, bool>) {
            return (bits & 0xFF) != 0;
        } else {
            T v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
    }
    static void Read(Binder&, const Value& value, T& out) {
        Binder::ExpectPrimitive(value, P);
        out = Decode(value.bits, value.offset);
    }
    // At the root a primitive is boxed: a System.Int32 (and so on) with the member m_value.
    static const Wire& BoxWire() {
        static const Wire w = SystemClassWire(GetWire().name);
        return w;
    }
    static const ClassLayout& BoxLayout() {
        static const ClassLayout l(BoxWire(), {{"m_value", &GetWire()}});
        return l;
    }
    static void WriteRoot(Encoder& e, const T& v) {
        e.BeginClass(BoxLayout(), e.NewId());
        WritePrimitive(e.out, v);
    }
    static void ReadRoot(Binder& b, const Node& node, T& out) {
        b.ExpectClass(node, BoxWire());
        const auto& m = b.Members(node, BoxLayout());
        ReadMember(b, node.values[static_cast<std::size_t>(m[0])], out, "m_value");
    }
    static void DirectRoot(DirectReader& r, const RecordHead& h, T& out) {
        r.Expect(r.ClassRecord(h), BoxLayout());
        out = r.Raw<Codec<T>>();
    }
    static void Collect(NameSet&) {}
    static void CollectRoot(NameSet& s) { s.names.insert(BoxWire().normalized); }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <>
struct Codec<std::uint8_t> : PrimitiveCodec<std::uint8_t, PrimitiveType::Byte> {};
template <>
struct Codec<std::int8_t> : PrimitiveCodec<std::int8_t, PrimitiveType::SByte> {};
template <>
struct Codec<std::int16_t> : PrimitiveCodec<std::int16_t, PrimitiveType::Int16> {};
template <>
struct Codec<std::uint16_t> : PrimitiveCodec<std::uint16_t, PrimitiveType::UInt16> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, PrimitiveType::Int32> {};
template <>
struct Codec<std::uint32_t> : PrimitiveCodec<std::uint32_t, PrimitiveType::UInt32> {};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64> {};
template <>
struct Codec<std::uint64_t> : PrimitiveCodec<std::uint64_t, PrimitiveType::UInt64> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {};

// A DateTime member is 64 bits: ticks below, the kind in the top two. At the root it is a
// System.DateTime with the members ticks and dateData.
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, PrimitiveType::DateTime> {
    static constexpr std::uint64_t kTickMask = 0x3FFFFFFFFFFFFFFFull;

    static void WritePrimitive(ByteWriter& out, const DateTime& v) {
        if (v.ticks < 0 || v.ticks > DateTime::kMaxTicks)
            throw Error("nrbf: cannot write a DateTime out of range");
        out.U64((static_cast<std::uint64_t>(v.ticks) & kTickMask) |
                (static_cast<std::uint64_t>(v.kind) << 62));
    }
    static DateTime Decode(std::uint64_t bits, std::size_t offset) {
        auto ticks = static_cast<std::int64_t>(bits & kTickMask);
        if (ticks > DateTime::kMaxTicks) Binder::Fail(offset, "DateTime ticks out of range");
        std::uint64_t kind = bits >> 62;
        // Kind 3 is .NET's local time in the hour a clock change repeats.
        return DateTime{ticks, kind == 0   ? DateTimeKind::Unspecified
                               : kind == 1 ? DateTimeKind::Utc
                                           : DateTimeKind::Local};
    }
    static void Read(Binder&, const Value& value, DateTime& out) {
        Binder::ExpectPrimitive(value, PrimitiveType::DateTime);
        out = Decode(value.bits, value.offset);
    }
    static const ClassLayout& BoxLayout() {
        static const ClassLayout l(BoxWire(), {{"ticks", &Codec<std::int64_t>::GetWire()},
                                               {"dateData", &Codec<std::uint64_t>::GetWire()}});
        return l;
    }
    static void WriteRoot(Encoder& e, const DateTime& v) {
        e.BeginClass(BoxLayout(), e.NewId());
        e.out.I64(v.ticks);
        WritePrimitive(e.out, v);
    }
    static void ReadRoot(Binder& b, const Node& node, DateTime& out) {
        b.ExpectClass(node, BoxWire());
        const auto& m = b.Members(node, BoxLayout());
        std::uint64_t data = 0;
        ReadMember(b, node.values[static_cast<std::size_t>(m[1])], data, "dateData");
        out = Decode(data, node.offset);
    }
    static void DirectRoot(DirectReader& r, const RecordHead& h, DateTime& out) {
        r.Expect(r.ClassRecord(h), BoxLayout());
        r.Raw<Codec<std::int64_t>>();
        std::uint64_t data = r.Raw<Codec<std::uint64_t>>();
        out = Decode(data, h.at);
    }
};

// ---- strings -----------------------------------------------------------------------------

template <>
struct Codec<std::string> {
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = true;

    static const Wire& GetWire() {
        static const Wire w = StringWire();
        return w;
    }
    // Every string is its own instance: a C++ value has no identity to share.
    static void Write(Encoder& e, const std::string& s) { e.String(e.NewId(), s); }
    static void WriteObject(Encoder& e, const std::string& s, std::int32_t id) { e.String(id, s); }
    static void WriteRoot(Encoder& e, const std::string& s) { e.String(e.NewId(), s); }
    static void Read(Binder& b, const Value& value, std::string& out) {
        ReadObject(b, b.Resolve(value, GetWire()), out);
    }
    static void ReadObject(Binder& b, const Node& node, std::string& out) {
        if (node.record != RecordType::BinaryObjectString)
            Binder::Fail(node.offset,
                         std::string("expected a string, found a ") + RecordTypeName(node.record));
        b.Charge(node.text.size() + 1, node.offset);
        out = node.text;
    }
    static void ReadRoot(Binder& b, const Node& node, std::string& out) { ReadObject(b, node, out); }
    static void DirectText(DirectReader& r, std::string_view text, std::string& out) {
        r.Charge(text.size() + 1);
        // Built anew and moved in: quicker than assigning, as `out` is usually a new string.
        out = std::string(text);
    }
    static void DirectText(DirectReader& r, std::string_view text, std::optional<std::string>& out) {
        r.Charge(text.size() + 1);
        out.emplace(text);
    }
    static void DirectObject(DirectReader& r, const RecordHead& h, std::string& out) {
        DirectText(r, r.StringRecord(h), out);
    }
    static void DirectFrom(DirectReader& r, const Held& held, std::string& out) { r.Take<Codec>(held, out); }
    // The usual string member, a string record written in place, is read in one step.
    static void DirectMemberOf(DirectReader& r, std::string& out) {
        if (std::string_view text; r.InPlaceString(text))
            DirectText(r, text, out);
        else
            DirectFrom(r, r.NextMember(), out);
    }
    static void DirectRoot(DirectReader& r, const RecordHead& h, std::string& out) {
        DirectObject(r, h, out);
    }
    static void Collect(NameSet&) {}
};

// ---- declared enums and records -----------------------------------------------------------

// An enum is a value: each one written in place as a record of the enum class with value__.
template <class E>
requires DeclaredEnum<E>
struct Codec<E> {
    using U = std::underlying_type_t<E>;
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = true;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;

    static const Wire& GetWire() {
        static const Wire w = OwnClassWire(NrbfDescribe(static_cast<const E*>(nullptr)).name);
        return w;
    }
    static const ClassLayout& Layout() {
        static const ClassLayout l(GetWire(), {{"value__", &Codec<U>::GetWire()}});
        return l;
    }
    static void WriteObject(Encoder& e, const E& v, std::int32_t id) {
        e.BeginClass(Layout(), id);
        Codec<U>::WritePrimitive(e.out, static_cast<U>(v));
    }
    static void Write(Encoder& e, const E& v) { WriteObject(e, v, e.ValueTypeId()); }
    static void WriteRoot(Encoder& e, const E& v) { WriteObject(e, v, e.NewId()); }
    static void Read(Binder& b, const Value& value, E& out) { ReadRoot(b, b.Resolve(value, GetWire()), out); }
    static void ReadRoot(Binder& b, const Node& node, E& out) {
        auto visit = b.Enter(node);
        b.ExpectClass(node, GetWire());
        const auto& m = b.Members(node, Layout());
        U raw{};
        ReadMember(b, node.values[static_cast<std::size_t>(m[0])], raw, "value__");
        out = static_cast<E>(raw);
    }
    static void DirectObject(DirectReader& r, const RecordHead& h, E& out) {
        auto visit = r.Enter();
        r.Expect(r.ClassRecord(h), Layout());
        out = static_cast<E>(r.Raw<Codec<U>>());
    }
    static void DirectFrom(DirectReader& r, const Held& held, E& out) { r.Take<Codec>(held, out); }
    static void DirectRoot(DirectReader& r, const RecordHead& h, E& out) { DirectObject(r, h, out); }
    static void Collect(NameSet& s) {
        if (s.Visit(&GetWire())) s.names.insert(GetWire().normalized);
    }
};

// A record is a .NET class: an object of its own, referred to from its holder.
template <class T>
requires DeclaredRecord<T>
struct Codec<T> {
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;

    static const auto& Desc() {
        static const auto d = NrbfDescribe(static_cast<const T*>(nullptr));
        return d;
    }
    static const Wire& GetWire() {
        static const Wire w = OwnClassWire(Desc().name);
        return w;
    }
    static const ClassLayout& Layout() {
        static const ClassLayout l = [] {
            ClassLayout layout(GetWire());
            std::apply(
                [&](const auto&... f) {
                    (layout.Add(f.wireName, Codec<typename std::decay_t<decltype(f)>::Type>::GetWire()), ...);
                },
                Desc().fields);
            return layout;
        }();
        return l;
    }
    static void WriteObject(Encoder& e, const T& v, std::int32_t id) {
        e.BeginClass(Layout(), id);
        std::apply([&](const auto&... f) { (WriteMember(e, v.*(f.member)), ...); }, Desc().fields);
    }
    static void WriteQueued(Encoder& e, const void* object, std::int32_t id) {
        WriteObject(e, *static_cast<const T*>(object), id);
    }
    static void Write(Encoder& e, const T& v) {
        std::int32_t id = e.NewId();
        e.Reference(id);
        e.Enqueue(&v, &WriteQueued, id);
    }
    static void WriteRoot(Encoder& e, const T& v) { WriteObject(e, v, e.NewId()); }
    static void Read(Binder& b, const Value& value, T& out) {
        ReadObject(b, b.Resolve(value, GetWire()), out);
    }
    static void ReadObject(Binder& b, const Node& node, T& out) {
        auto visit = b.Enter(node);
        b.ExpectClass(node, GetWire());
        const auto& m = b.Members(node, Layout());
        std::size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                (ReadMember(b, node.values[static_cast<std::size_t>(m[i++])], out.*(f.member), f.wireName),
                 ...);
            },
            Desc().fields);
    }
    static void ReadRoot(Binder& b, const Node& node, T& out) { ReadObject(b, node, out); }
    static void DirectObject(DirectReader& r, const RecordHead& h, T& out) {
        auto visit = r.Enter();
        r.Expect(r.ClassRecord(h), Layout());
        std::apply([&](const auto&... f) { (DirectMember(r, out.*(f.member)), ...); }, Desc().fields);
    }
    static void DirectFrom(DirectReader& r, const Held& held, T& out) { r.Take<Codec>(held, out); }
    static void DirectRoot(DirectReader& r, const RecordHead& h, T& out) { DirectObject(r, h, out); }
    static void Collect(NameSet& s) {
        if (!s.Visit(&GetWire())) return;
        s.names.insert(GetWire().normalized);
        std::apply(
            [&](const auto&... f) { (Codec<typename std::decay_t<decltype(f)>::Type>::Collect(s), ...); },
            Desc().fields);
    }
};

// ---- nullable and shared -----------------------------------------------------------------

template <class T>
struct Codec<std::optional<T>> {
    using C = Codec<T>;
    static_assert(!C::kPrimitive && !C::kValueType, "a .NET value (number, flag, date, enum) cannot be null");
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = true;
    static constexpr bool kInlineFirst = C::kInlineFirst;

    static const Wire& GetWire() { return C::GetWire(); }
    static bool IsNull(const std::optional<T>& v) { return !v; }
    static void Write(Encoder& e, const std::optional<T>& v) {
        if (v)
            C::Write(e, *v);
        else
            e.Null();
    }
    static void WriteRoot(Encoder& e, const std::optional<T>& v) {
        if (!v) throw Error("nrbf: cannot write a null root");
        C::WriteRoot(e, *v);
    }
    static void Read(Binder& b, const Value& value, std::optional<T>& out) {
        if (value.kind == ValueKind::Null) {
            out.reset();
            return;
        }
        T v{};
        C::Read(b, value, v);
        out = std::move(v);
    }
    static void ReadRoot(Binder& b, const Node& node, std::optional<T>& out) {
        T v{};
        C::ReadRoot(b, node, v);
        out = std::move(v);
    }
    static void DirectFrom(DirectReader& r, const Held& held, std::optional<T>& out) {
        if (held.kind == HeldKind::Null) {
            out.reset();
            return;
        }
        C::DirectFrom(r, held, out.emplace());
    }
    // A member that is usually a text: a text written in place is read in one step.
    static void DirectMemberOf(DirectReader& r,
                               std::optional<T>& out) requires std::is_same_v<T, std::string> {
        if (std::string_view text; r.InPlaceString(text))
            C::DirectText(r, text, out);
        else if (r.NullMember())
            out.reset();
        else
            DirectFrom(r, r.NextMember(), out);
    }
    static void DirectRoot(DirectReader& r, const RecordHead& h, std::optional<T>& out) {
        C::DirectRoot(r, h, out.emplace());
    }
    static void Collect(NameSet& s) { C::Collect(s); }
};

// The same object held twice in one value is written once and referred to after, and comes
// back as one object.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using C = Codec<T>;
    static_assert(!C::kPrimitive && !C::kValueType,
                  "shared_ptr holds records, strings, lists, arrays or dictionaries");
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = true;
    static constexpr bool kInlineFirst = C::kInlineFirst;

    static const Wire& GetWire() { return C::GetWire(); }
    static bool IsNull(const std::shared_ptr<T>& v) { return !v; }
    static void WriteQueued(Encoder& e, const void* object, std::int32_t id) {
        C::WriteObject(e, *static_cast<const T*>(object), id);
    }
    static void Write(Encoder& e, const std::shared_ptr<T>& v) {
        if (!v) {
            e.Null();
            return;
        }
        bool isNew = false;
        std::int32_t id = e.SharedId(v.get(), isNew);
        if (isNew && C::kInlineFirst) {
            C::WriteObject(e, *v, id);
            return;
        }
        e.Reference(id);
        if (isNew) e.Enqueue(v.get(), &WriteQueued, id);
    }
    static void WriteRoot(Encoder& e, const std::shared_ptr<T>& v) {
        if (!v) throw Error("nrbf: cannot write a null root");
        bool isNew = false;
        C::WriteObject(e, *v, e.SharedId(v.get(), isNew));
    }
    static void Read(Binder& b, const Value& value, std::shared_ptr<T>& out) {
        if (value.kind == ValueKind::Null) {
            out.reset();
            return;
        }
        ReadRoot(b, b.Resolve(value, GetWire()), out);
    }
    static void ReadRoot(Binder& b, const Node& node, std::shared_ptr<T>& out) {
        if (auto known = b.FindShared(node, &GetWire())) {
            out = std::static_pointer_cast<T>(known);
            return;
        }
        auto v = std::make_shared<T>();
        C::ReadRoot(b, node, *v);
        b.AddShared(node, v, &GetWire());
        out = std::move(v);
    }
    // An object referred to twice is one object: the direct reader leaves every such stream to
    // the document, also a text met again.
    static void DirectFrom(DirectReader& r, const Held& held, std::shared_ptr<T>& out) {
        if (held.kind == HeldKind::Null) {
            out.reset();
            return;
        }
        if (held.kind == HeldKind::String) DirectReader::Refuse();
        auto v = std::make_shared<T>();
        C::DirectFrom(r, held, *v);
        out = std::move(v);
    }
    static void DirectRoot(DirectReader& r, const RecordHead& h, std::shared_ptr<T>& out) {
        auto v = std::make_shared<T>();
        C::DirectRoot(r, h, *v);
        out = std::move(v);
    }
    static void Collect(NameSet& s) { C::Collect(s); }
};

// ---- arrays and lists ----------------------------------------------------------------------

// The elements of a single-dimension array record: `count` items, then `length - count`
// default slots (zeros, default values, or nulls).
template <class T>
void WriteArrayRecord(Encoder& e, std::int32_t id, const std::vector<T>& items, std::int64_t length) {
    using C = Codec<T>;
    auto count = static_cast<std::int64_t>(items.size());
    e.ArrayHeader(C::GetWire(), id, length);
    if constexpr (C::kPrimitive) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            e.out.Raw(items.data(), items.size() * sizeof(T));
        } else {
            for (const auto& x : items)
                C::WritePrimitive(e.out, x);
        }
        for (std::int64_t i = count; i < length; ++i)
            C::WritePrimitive(e.out, T{});
    } else {
        std::int64_t nulls = 0;
        for (const auto& x : items) {
            if constexpr (C::kNullable) {
                if (C::IsNull(x)) {
                    ++nulls;
                    continue;
                }
            }
            if (nulls) e.Nulls(nulls);
            nulls = 0;
            C::Write(e, x);
        }
        if constexpr (C::kValueType) {
            if (nulls) e.Nulls(nulls);
            nulls = 0;
            for (std::int64_t i = count; i < length; ++i)
                C::Write(e, T{});
        } else {
            nulls += length - count;
        }
        if (nulls) e.Nulls(nulls);
    }
}

// Reads the first `count` elements of a single-dimension array record.
template <class T>
void ReadArrayRecord(Binder& b, const Node& node, std::int64_t count, std::vector<T>& out) {
    using C = Codec<T>;
    if (!node.IsArray())
        Binder::Fail(node.offset, std::string("expected an array, found a ") + RecordTypeName(node.record));
    if (node.array->lengths.size() != 1 || !node.array->lowerBounds.empty() ||
        (node.record == RecordType::BinaryArray && node.array->arrayType != BinaryArrayType::Single))
        Binder::Fail(node.offset, "only arrays of one dimension from index 0 can be read");
    if (count < 0 || count > node.array->elementCount)
        Binder::Fail(node.offset, "size " + std::to_string(count) + " exceeds the array's " +
                                      std::to_string(node.array->elementCount) + " elements");
    b.Charge(static_cast<std::uint64_t>(count), node.offset);
    out.clear();
    out.reserve(static_cast<std::size_t>(count));
    if constexpr (C::kPrimitive) {
        if (node.array->elementType.binary != BinaryType::Primitive ||
            node.array->elementType.primitive != C::kType)
            Binder::Fail(node.offset, std::string("expected an array of ") + PrimitiveTypeName(C::kType));
        auto size = static_cast<std::size_t>(PrimitiveSize(C::kType));
        for (std::int64_t i = 0; i < count; ++i) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, node.array->raw.data() + static_cast<std::size_t>(i) * size, size);
            out.push_back(C::Decode(bits, node.offset));
        }
    } else {
        if (node.array->elementType.binary == BinaryType::Primitive)
            Binder::Fail(node.offset, "expected an array of " + C::GetWire().name + ", found primitives");
        std::int64_t i = 0;
        for (const Value& v : node.values) {
            if (i >= count) break;
            std::int64_t covers = v.kind == ValueKind::Null ? v.index : 1;
            for (std::int64_t k = 0; k < covers && i < count; ++k, ++i) {
                T item{};
                try {
                    C::Read(b, v, item);
                } catch (Failure& f) {
                    f.Within("[" + std::to_string(i) + "]");
                    throw;
                }
                out.push_back(std::move(item));
            }
        }
    }
}

// Reads the first `count` elements (all of them for -1) of a single-dimension array record
// straight from the stream, through element codec C. The elements past `count` are read into a
// spare when written in place and must refer to nothing ahead.
template <class C, class T>
void DirectArrayRecord(DirectReader& r, const RecordHead& h, std::int64_t count, std::vector<T>& out) {
    const DirectReader::ArrayMeta a = r.ArrayRecord(h);
    if (count < 0) count = a.length;
    if (count > a.length) DirectReader::Refuse();
    r.Charge(static_cast<std::uint64_t>(count));
    out.clear();
    out.reserve(static_cast<std::size_t>(count));
    if constexpr (C::kPrimitive) {
        if (a.element != BinaryType::Primitive || a.primitive != C::kType) DirectReader::Refuse();
        constexpr std::size_t size = PrimitiveSize(C::kType);
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && sizeof(T) == size) {
            out.resize(static_cast<std::size_t>(count));
            if (count > 0) std::memcpy(out.data(), a.raw, static_cast<std::size_t>(count) * size);
        } else {
            for (std::int64_t i = 0; i < count; ++i) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, a.raw + static_cast<std::size_t>(i) * size, size);
                out.push_back(C::Decode(bits, h.at));
            }
        }
    } else {
        if (a.element == BinaryType::Primitive) DirectReader::Refuse();
        std::int64_t i = 0;
        while (i < a.length) {
            if constexpr (requires { C::kReadAhead; }) {
                // The usual element: a reference to its record, still to come.
                if (i < count) {
                    if (r.TakeForward<C>(out.emplace_back())) {
                        ++i;
                        continue;
                    }
                    out.pop_back();
                }
            }
            Held held = r.NextElement(a.length - i);
            const std::int64_t covers = held.kind == HeldKind::Nulls ? held.nulls : 1;
            if (held.kind == HeldKind::Nulls) held.kind = HeldKind::Null;
            const std::int64_t take = std::min(covers, std::max<std::int64_t>(count - i, 0));
            for (std::int64_t k = 0; k < take; ++k)
                C::DirectFrom(r, held, out.emplace_back());
            if (covers > take && held.kind == HeldKind::Object) {
                T spare{};
                const std::size_t deferred = r.Deferred();
                C::DirectFrom(r, held, spare);
                if (r.Deferred() != deferred) DirectReader::Refuse();
            } else if (covers > take && held.kind != HeldKind::Null && held.kind != HeldKind::String) {
                DirectReader::Refuse();
            }
            i += covers;
        }
    }
}

// T[]
template <class T>
struct Codec<Array<T>> {
    using C = Codec<T>;
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;

    static const Wire& GetWire() {
        static const Wire w = ArrayWire(C::GetWire());
        return w;
    }
    static void WriteObject(Encoder& e, const Array<T>& v, std::int32_t id) {
        WriteArrayRecord<T>(e, id, v, static_cast<std::int64_t>(v.size()));
    }
    static void WriteQueued(Encoder& e, const void* object, std::int32_t id) {
        WriteObject(e, *static_cast<const Array<T>*>(object), id);
    }
    static void Write(Encoder& e, const Array<T>& v) {
        std::int32_t id = e.NewId();
        e.Reference(id);
        e.Enqueue(&v, &WriteQueued, id);
    }
    static void WriteRoot(Encoder& e, const Array<T>& v) { WriteObject(e, v, e.NewId()); }
    static void Read(Binder& b, const Value& value, Array<T>& out) {
        ReadRoot(b, b.Resolve(value, GetWire()), out);
    }
    static void ReadRoot(Binder& b, const Node& node, Array<T>& out) {
        auto visit = b.Enter(node);
        ReadArrayRecord<T>(b, node, node.array->elementCount, out);
    }
    static void DirectObject(DirectReader& r, const RecordHead& h, Array<T>& out) {
        auto visit = r.Enter();
        DirectArrayRecord<C>(r, h, -1, out);
    }
    static void DirectFrom(DirectReader& r, const Held& held, Array<T>& out) { r.Take<Codec>(held, out); }
    static void DirectRoot(DirectReader& r, const RecordHead& h, Array<T>& out) { DirectObject(r, h, out); }
    static void Collect(NameSet& s) { C::Collect(s); }
};

// List<T>: _items (an array of the list's capacity), _size, _version. The capacity is the
// one a list filled by Add reaches (0, then 4, 8, 16, ...), and _version counts those adds.
// Every empty list of one element type shares .NET's one empty array.
template <class T>
struct Codec<std::vector<T>> {
    using C = Codec<T>;
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;

    static const Wire& GetWire() {
        static const Wire w = GenericWire("System.Collections.Generic.List`1", {&C::GetWire()});
        return w;
    }
    static const Wire& ItemsWire() {
        static const Wire w = ArrayWire(C::GetWire());
        return w;
    }
    static const ClassLayout& Layout() {
        static const ClassLayout l(GetWire(), {{"_items", &ItemsWire()},
                                               {"_size", &Codec<std::int32_t>::GetWire()},
                                               {"_version", &Codec<std::int32_t>::GetWire()}});
        return l;
    }
    static std::int64_t Capacity(std::size_t size) {
        if (size == 0) return 0;
        std::int64_t capacity = 4;
        while (capacity < static_cast<std::int64_t>(size))
            capacity *= 2;
        return capacity;
    }
    static void WriteItems(Encoder& e, const void* object, std::int32_t id) {
        const auto& v = *static_cast<const std::vector<T>*>(object);
        WriteArrayRecord<T>(e, id, v, Capacity(v.size()));
    }
    static void WriteEmpty(Encoder& e, const void*, std::int32_t id) { WriteArrayRecord<T>(e, id, {}, 0); }
    static void WriteObject(Encoder& e, const std::vector<T>& v, std::int32_t id) {
        e.BeginClass(Layout(), id);
        if (v.empty()) {
            bool isNew = false;
            std::int32_t items = e.SharedId(&C::GetWire().emptyListTag, isNew);
            e.Reference(items);
            if (isNew) e.Enqueue(nullptr, &WriteEmpty, items);
        } else {
            std::int32_t items = e.NewId();
            e.Reference(items);
            e.Enqueue(&v, &WriteItems, items);
        }
        e.out.I32(static_cast<std::int32_t>(v.size()));
        e.out.I32(static_cast<std::int32_t>(v.size()));
    }
    static void WriteQueued(Encoder& e, const void* object, std::int32_t id) {
        WriteObject(e, *static_cast<const std::vector<T>*>(object), id);
    }
    static void Write(Encoder& e, const std::vector<T>& v) {
        std::int32_t id = e.NewId();
        e.Reference(id);
        e.Enqueue(&v, &WriteQueued, id);
    }
    static void WriteRoot(Encoder& e, const std::vector<T>& v) { WriteObject(e, v, e.NewId()); }
    static void Read(Binder& b, const Value& value, std::vector<T>& out) {
        ReadRoot(b, b.Resolve(value, GetWire()), out);
    }
    static void ReadRoot(Binder& b, const Node& node, std::vector<T>& out) {
        auto visit = b.Enter(node);
        b.ExpectClass(node, GetWire());
        const auto& m = b.Members(node, Layout());
        std::int32_t size = 0;
        ReadMember(b, node.values[static_cast<std::size_t>(m[1])], size, "_size");
        const Value& items = node.values[static_cast<std::size_t>(m[0])];
        if (items.kind == ValueKind::Null && size == 0) {
            out.clear();
            return;
        }
        try {
            const Node& array = b.Resolve(items, ItemsWire());
            auto inner = b.Enter(array);
            ReadArrayRecord<T>(b, array, size, out);
        } catch (Failure& f) {
            f.Within("_items");
            throw;
        }
    }
    // The items come after the list (as a formatter writes them); items written in place, before
    // the _size they are read by, are left to the document.
    static void DirectObject(DirectReader& r, const RecordHead& h, std::vector<T>& out) {
        auto visit = r.Enter();
        r.Expect(r.ClassRecord(h), Layout());
        const Held items = r.NextMember();
        const std::int32_t size = r.Raw<Codec<std::int32_t>>();
        r.Raw<Codec<std::int32_t>>();  // _version
        if (size < 0) DirectReader::Refuse();
        if ((items.kind == HeldKind::Null && size == 0) ||
            (items.kind == HeldKind::Earlier && size == 0 && r.ShareItems(items.head.id, &DirectItems))) {
            out.clear();
            return;
        }
        if (items.kind != HeldKind::Forward) DirectReader::Refuse();
        r.Defer(items.head.id, &DirectItems, &out, size);
    }
    static void DirectItems(DirectReader& r, const RecordHead& h, void* target, std::int64_t size) {
        auto inner = r.Enter();
        DirectArrayRecord<C>(r, h, size, *static_cast<std::vector<T>*>(target));
        if (size == 0) r.MarkItems(h.id, &DirectItems);
    }
    static void DirectFrom(DirectReader& r, const Held& held, std::vector<T>& out) {
        r.Take<Codec>(held, out);
    }
    static void DirectRoot(DirectReader& r, const RecordHead& h, std::vector<T>& out) {
        DirectObject(r, h, out);
    }
    static void Collect(NameSet& s) {
        if (!s.Visit(&GetWire())) return;
        s.names.insert(GetWire().normalized);
        C::Collect(s);
    }
};

// ---- dictionaries -------------------------------------------------------------------------

// The equality comparer a Dictionary<K, ...> records, one object per key type in a stream.
template <class K>
struct KeyComparer {
    static const Wire& GetWire() {
        static const Wire w =
            GenericWire(std::is_enum_v<K> ? "System.Collections.Generic.EnumEqualityComparer`1"
                                          : "System.Collections.Generic.GenericEqualityComparer`1",
                        {&Codec<K>::GetWire()});
        return w;
    }
    static const ClassLayout& Layout() {
        static const ClassLayout l(GetWire());
        return l;
    }
    // Every default comparer .NET may have recorded for K.
    static const std::vector<std::string>& Accepted() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> v;
            for (const char* c : {"Generic", "Enum", "Object"})
                v.push_back(std::string("System.Collections.Generic.") + c + "EqualityComparer`1[[" +
                            Codec<K>::GetWire().normalized + "]]");
            return v;
        }();
        return names;
    }
    static void Write(Encoder& e, const void*, std::int32_t id) { e.BeginClass(Layout(), id); }

    // The comparer a dictionary holds, straight from the stream: null, written in place, still to
    // come, or the one another dictionary of the stream holds (read before, or noted for this
    // check when its record comes). A comparer with members is left to the document.
    static void DirectFrom(DirectReader& r, const Held& held) {
        switch (held.kind) {
            case HeldKind::Null:
                return;
            case HeldKind::Object:
                DirectObject(r, held.head, nullptr, 0);
                return;
            case HeldKind::Forward:
                r.Defer(held.head.id, &DirectObject, nullptr, 0);
                return;
            case HeldKind::Earlier:
                if (const DirectReader::ClassMeta* meta = r.EarlierClass(held.head.id)) {
                    Check(*meta);
                    return;
                }
                if (!r.PendingFor(held.head.id, &DirectObject)) DirectReader::Refuse();
                return;
            default:
                DirectReader::Refuse();
        }
    }
    static void DirectObject(DirectReader& r, const RecordHead& h, void*, std::int64_t) {
        Check(r.ClassRecord(h));
    }
    static void Check(const DirectReader::ClassMeta& meta) {
        if (!meta.members.empty()) DirectReader::Refuse();
        for (const auto& name : Accepted())
            if (meta.normalized == name) return;
        DirectReader::Refuse();
    }
};

// A place of the caller's that the pairs of a dictionary read straight from the stream go into,
// kept its own way: Reserve(n) comes first, with the count of pairs (no more than that many
// come); Add(key) takes a key and answers the place its value is read into (which must not move
// until the read ends); Finish() is called once all pairs are in and answers false when a key
// came twice.
template <class S, class K>
concept PairSink = requires(S& s, K&& key) {
    s.Reserve(std::size_t{});
    s.Add(std::move(key));
    { s.Finish() } -> std::convertible_to<bool>;
};

// Dictionary<K, V>: Version, Comparer, HashSize, and KeyValuePairs (an array of key/value
// pairs in entry order) once the table has buckets; a dictionary never filled has no pairs.
template <class K, class V>
struct Codec<OrderedDict<K, V>> {
    using Dict = OrderedDict<K, V>;
    static_assert(Codec<K>::kPrimitive || std::is_enum_v<K> || std::is_same_v<K, std::string>,
                  "dictionary keys are numbers, enums or strings");
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;

    static const Wire& GetWire() {
        static const Wire w = GenericWire("System.Collections.Generic.Dictionary`2",
                                          {&Codec<K>::GetWire(), &Codec<V>::GetWire()});
        return w;
    }
    static const Wire& PairWire() {
        static const Wire w = GenericWire("System.Collections.Generic.KeyValuePair`2",
                                          {&Codec<K>::GetWire(), &Codec<V>::GetWire()});
        return w;
    }
    static const Wire& PairsWire() {
        static const Wire w = ArrayWire(PairWire());
        return w;
    }
    static const ClassLayout& Layout(bool filled) {
        static const ClassLayout never(GetWire(), {{"Version", &Codec<std::int32_t>::GetWire()},
                                                   {"Comparer", &KeyComparer<K>::GetWire()},
                                                   {"HashSize", &Codec<std::int32_t>::GetWire()}});
        static const ClassLayout full(GetWire(), {{"Version", &Codec<std::int32_t>::GetWire()},
                                                  {"Comparer", &KeyComparer<K>::GetWire()},
                                                  {"HashSize", &Codec<std::int32_t>::GetWire()},
                                                  {"KeyValuePairs", &PairsWire()}});
        return filled ? full : never;
    }
    static const ClassLayout& PairLayout() {
        static const ClassLayout l(PairWire(),
                                   {{"key", &Codec<K>::GetWire()}, {"value", &Codec<V>::GetWire()}});
        return l;
    }
    static void WritePairs(Encoder& e, const void* object, std::int32_t id) {
        const Dict& d = *static_cast<const Dict*>(object);
        e.ArrayHeader(PairWire(), id, d.Count());
        for (const auto& [key, value] : d) {
            e.BeginClass(PairLayout(), e.ValueTypeId());
            WriteMember(e, key);
            WriteMember(e, value);
        }
    }
    static void WriteObject(Encoder& e, const Dict& d, std::int32_t id) {
        bool filled = d.BucketCount() > 0;
        e.BeginClass(Layout(filled), id);
        e.out.I32(d.Version());
        bool isNew = false;
        std::int32_t comparer = e.SharedId(&Codec<K>::GetWire().comparerTag, isNew);
        e.Reference(comparer);
        if (isNew) e.Enqueue(nullptr, &KeyComparer<K>::Write, comparer);
        e.out.I32(d.BucketCount());
        if (filled) {
            std::int32_t pairs = e.NewId();
            e.Reference(pairs);
            e.Enqueue(&d, &WritePairs, pairs);
        }
    }
    static void WriteQueued(Encoder& e, const void* object, std::int32_t id) {
        WriteObject(e, *static_cast<const Dict*>(object), id);
    }
    static void Write(Encoder& e, const Dict& d) {
        std::int32_t id = e.NewId();
        e.Reference(id);
        e.Enqueue(&d, &WriteQueued, id);
    }
    static void WriteRoot(Encoder& e, const Dict& d) { WriteObject(e, d, e.NewId()); }

    static void Read(Binder& b, const Value& value, Dict& out) {
        ReadRoot(b, b.Resolve(value, GetWire()), out);
    }
    static void ReadRoot(Binder& b, const Node& node, Dict& out) {
        auto visit = b.Enter(node);
        b.ExpectClass(node, GetWire());
        bool filled = false;
        for (const auto& name : b.Doc().ClassOf(node).memberNames)
            filled = filled || name == "KeyValuePairs";
        const auto& m = b.Members(node, Layout(filled));
        auto at = [&](std::size_t i) -> const Value& { return node.values[static_cast<std::size_t>(m[i])]; };
        std::int32_t version = 0, hashSize = 0;
        ReadMember(b, at(0), version, "Version");
        ReadMember(b, at(2), hashSize, "HashSize");
        CheckComparer(b, at(1));
        if (hashSize < 0 || (hashSize > 0 && !dotnet_hash::IsBucketCount(hashSize)))
            Binder::Fail(at(2).offset,
                         "HashSize " + std::to_string(hashSize) + " is no bucket count of .NET");
        if (filled != (hashSize > 0))
            Binder::Fail(node.offset, filled ? "key/value pairs in a dictionary without buckets"
                                             : "a dictionary with buckets lacks its key/value pairs");
        Dict d;
        d.RestoreBuckets(hashSize);
        if (filled) {
            try {
                ReadPairs(b, at(3), d);
            } catch (Failure& f) {
                f.Within("KeyValuePairs");
                throw;
            }
        }
        d.RestoreVersion(version);
        out = std::move(d);
    }
    // The pairs read straight from the stream go into a dictionary, or in stored order into a
    // list of pairs (whose keys are checked for one given twice once they are all read).
    using PairList = std::vector<std::pair<K, V>>;
    static void Reserve(Dict& d, std::size_t n) { d.Reserve(n); }
    static void Reserve(PairList& d, std::size_t n) { d.reserve(n); }
    static bool Contains(const Dict& d, const K& key) { return d.Contains(key); }
    static bool Contains(const PairList&, const K&) { return false; }
    static V& Add(Dict& d, K&& key) { return d.Insert(key, V{}); }
    static V& Add(PairList& d, K&& key) { return d.emplace_back(std::move(key), V{}).second; }
    template <PairSink<K> S>
    static void Reserve(S& d, std::size_t n) {
        d.Reserve(n);
    }
    template <PairSink<K> S>
    static bool Contains(const S&, const K&) {
        return false;
    }
    template <PairSink<K> S>
    static auto& Add(S& d, K&& key) {
        return d.Add(std::move(key));
    }
    template <PairSink<K> S>
    static void Begin(S&, std::int32_t) {}
    template <PairSink<K> S>
    static void Restore(S& d, std::int32_t) {
        if (!d.Finish()) DirectReader::Refuse();
    }
    static void Begin(Dict& d, std::int32_t hashSize) { d.RestoreBuckets(hashSize); }
    static void Begin(PairList&, std::int32_t) {}
    static void Restore(Dict& d, std::int32_t version) { d.RestoreVersion(version); }
    static void Restore(PairList& d, std::int32_t) {
        // An open table of the pairs' places, at least twice their count, by the keys' mixed
        // hashes: one probe or two per key.
        int bits = 4;
        while ((std::size_t{1} << bits) < 2 * d.size())
            ++bits;
        const std::size_t mask = (std::size_t{1} << bits) - 1;
        std::vector<std::uint32_t> slots(mask + 1, 0);  // the pair's index + 1
        for (std::size_t i = 0; i < d.size(); ++i) {
            const std::uint64_t mixed =
                static_cast<std::uint64_t>(std::hash<K>{}(d[i].first)) * 0x9E3779B97F4A7C15ull;
            std::size_t at = static_cast<std::size_t>(mixed >> (64 - bits));
            for (; slots[at] != 0; at = (at + 1) & mask)
                if (d[slots[at] - 1].first == d[i].first) DirectReader::Refuse();
            slots[at] = static_cast<std::uint32_t>(i + 1);
        }
    }

    static void DirectObject(DirectReader& r, const RecordHead& h, Dict& out) { DirectInto(r, h, out); }
    template <class Out>
    static void DirectInto(DirectReader& r, const RecordHead& h, Out& out) {
        auto visit = r.Enter();
        const DirectReader::ClassMeta& meta = r.ClassRecord(h);
        const bool filled = meta.members.size() == 4;
        r.Expect(meta, Layout(filled));
        const std::int32_t version = r.Raw<Codec<std::int32_t>>();
        const Held comparer = r.NextMember();
        const std::int32_t hashSize = r.Raw<Codec<std::int32_t>>();
        const Held pairs = filled ? r.NextMember() : Held{};
        if (hashSize < 0 || (hashSize > 0 && !dotnet_hash::IsBucketCount(hashSize)) ||
            filled != (hashSize > 0))
            DirectReader::Refuse();
        KeyComparer<K>::DirectFrom(r, comparer);
        // The buckets go with the version, which the dictionary takes once its pairs are in.
        const std::int64_t both = (std::int64_t{hashSize} << 32) | static_cast<std::uint32_t>(version);
        if (!filled) {
            Begin(out, hashSize);
            Restore(out, version);
        } else if (pairs.kind == HeldKind::Object) {
            DirectPairs<Out>(r, pairs.head, &out, both);
        } else if (pairs.kind == HeldKind::Forward) {
            r.Defer(pairs.head.id, &DirectPairs<Out>, &out, both);
        } else {
            DirectReader::Refuse();
        }
    }
    // The pairs are written in place, each a class record of 9 bytes or more, so the entries
    // reserved up front (whose values are then read in place or later) never move.
    template <class Out>
    static void DirectPairs(DirectReader& r, const RecordHead& h, void* target, std::int64_t both) {
        Out& d = *static_cast<Out*>(target);
        const auto hashSize = static_cast<std::int32_t>(both >> 32);
        const auto version = static_cast<std::int32_t>(both & 0xFFFFFFFF);
        Begin(d, hashSize);
        auto visit = r.Enter();
        const DirectReader::ArrayMeta a = r.ArrayRecord(h);
        if (a.element == BinaryType::Primitive) DirectReader::Refuse();
        r.Charge(static_cast<std::uint64_t>(a.length));
        if (static_cast<std::uint64_t>(a.length) * 9 > r.Left()) DirectReader::Refuse();
        Reserve(d, static_cast<std::size_t>(a.length));
        for (std::int64_t i = 0; i < a.length; ++i) {
            const Held held = r.NextElement(a.length - i);
            if (held.kind != HeldKind::Object) DirectReader::Refuse();
            auto inner = r.Enter();
            r.Expect(r.ClassRecord(held.head), PairLayout());
            K key{};
            const std::size_t deferred = r.Deferred();
            DirectMember(r, key);
            if (r.Deferred() != deferred || Contains(d, key)) DirectReader::Refuse();
            DirectMember(r, Add(d, std::move(key)));
        }
        Restore(d, version);
    }
    static void DirectFrom(DirectReader& r, const Held& held, Dict& out) { r.Take<Codec>(held, out); }
    static void DirectRoot(DirectReader& r, const RecordHead& h, Dict& out) { DirectObject(r, h, out); }

    static void CheckComparer(Binder& b, const Value& value) {
        if (value.kind == ValueKind::Null) return;
        const Node& node = b.Resolve(value, KeyComparer<K>::GetWire());
        for (const auto& name : KeyComparer<K>::Accepted())
            if (node.IsClass() && b.Doc().ClassOf(node).normalizedName == name) return;
        Binder::Fail(node.offset, "the dictionary's comparer is not a default comparer of its key type");
    }
    static void ReadPairs(Binder& b, const Value& value, Dict& d) {
        const Node& array = b.Resolve(value, PairsWire());
        auto visit = b.Enter(array);
        if (!array.IsArray() || array.array->lengths.size() != 1 || !array.array->lowerBounds.empty() ||
            array.array->elementType.binary == BinaryType::Primitive)
            Binder::Fail(array.offset, "expected an array of key/value pairs");
        b.Charge(static_cast<std::uint64_t>(array.array->elementCount), array.offset);
        d.Reserve(array.values.size());  // at most one value per element, as charged above
        std::int64_t i = 0;
        for (const Value& v : array.values) {
            try {
                const Node& pair = b.Resolve(v, PairWire());
                auto inner = b.Enter(pair);
                b.ExpectClass(pair, PairWire());
                const auto& m = b.Members(pair, PairLayout());
                K key{};
                V val{};
                ReadMember(b, pair.values[static_cast<std::size_t>(m[0])], key, "key");
                ReadMember(b, pair.values[static_cast<std::size_t>(m[1])], val, "value");
                if (d.Contains(key)) Binder::Fail(pair.offset, "a key appears twice");
                d.Insert(key, std::move(val));
            } catch (Failure& f) {
                f.Within("[" + std::to_string(i) + "]");
                throw;
            }
            ++i;
        }
    }
    static void Collect(NameSet& s) {
        if (!s.Visit(&GetWire())) return;
        s.names.insert(GetWire().normalized);
        s.names.insert(PairWire().normalized);
        for (const auto& name : KeyComparer<K>::Accepted())
            s.names.insert(name);
        Codec<K>::Collect(s);
        Codec<V>::Collect(s);
    }
};

}  // namespace engine::nrbf
