#pragma once
// Declaring a C++ type for the save streams (MS-NRBF, .NET's binary-formatter format).
//
// A record gives its .NET class name (namespace included, "+" before a nested type's name) and
// its fields in the order .NET writes them: the class's own fields in declaration order, then
// those it inherits. The one declaration drives both writing and reading. Put it right after
// the type, in the type's own namespace:
//
//   namespace KoroGame {
//   struct Timer {
//       int itemID = 0;
//       engine::DateTime startTime;
//       std::vector<int> rewards;
//   };
//   NRBF_RECORD(Timer, "KoroGame.Timer", NRBF_FIELD(itemID), NRBF_FIELD(startTime), NRBF_FIELD(rewards));
//   }  // namespace KoroGame
//
//   enum class SlotType : std::int32_t { ... };   // at global scope: a type of no namespace
//   NRBF_ENUM(SlotType, "SlotType");
//
// A field written under another name uses NRBF_FIELD_AS: .NET names a private field of a base
// class "Base+field", and a generic base by its arity, so Xint's inherited field is
// NRBF_FIELD_AS("Xvalue`1+InternalData", internalData). Private fields are reached by declaring
// inside the class with NRBF_RECORD_FRIEND (same arguments).
//
// Field types: bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
// std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, engine::DateTime,
// declared enums and records (records are written as .NET classes), std::vector<T> (List<T>),
// engine::nrbf::Array<T> (T[]), engine::OrderedDict<K, V> (Dictionary<K, V>),
// std::shared_ptr<T> (an object that may be null and may be shared within one value: written
// once, referenced after) and std::optional<T> (a string or object that may be null).
// A std::string is written anew wherever it stands (a C++ value has no identity to share);
// a text held through one std::shared_ptr<std::string> is written once and referred to after.
// Own types are written with the library "Snoutfield, Version=0.0.0.0, Culture=neutral,
// PublicKeyToken=null" and read by class name whatever library a stream names.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::nrbf {

template <class C, class F>
struct FieldDesc {
    using Type = F;
    std::string_view wireName;
    F C::*member;
};

template <class C, class F>
constexpr FieldDesc<C, F> Field(std::string_view wireName, F C::*member) {
    return {wireName, member};
}

template <class T, class... Fields>
struct RecordDesc {
    using IsRecord = void;
    std::string_view name;
    std::tuple<Fields...> fields;
};

template <class T, class... Fields>
constexpr RecordDesc<T, Fields...> Record(std::string_view name, Fields... fields) {
    return {name, std::tuple<Fields...>(fields...)};
}

template <class E>
struct EnumDesc {
    using IsEnum = void;
    std::string_view name;
};

// A .NET array T[] (a std::vector<T> is written as List<T>).
template <class T>
class Array : public std::vector<T> {
  public:
    using std::vector<T>::vector;
};

}  // namespace engine::nrbf

#define NRBF_RECORD(Type, NetName, ...)                                          \
    [[maybe_unused]] inline auto NrbfDescribe(const Type*) {                     \
        using Self [[maybe_unused]] = Type;                                      \
        return ::engine::nrbf::Record<Type>(NetName __VA_OPT__(, ) __VA_ARGS__); \
    }

#define NRBF_RECORD_FRIEND(Type, NetName, ...)                                   \
    friend auto NrbfDescribe(const Type*) {                                      \
        using Self [[maybe_unused]] = Type;                                      \
        return ::engine::nrbf::Record<Type>(NetName __VA_OPT__(, ) __VA_ARGS__); \
    }

#define NRBF_FIELD(name) ::engine::nrbf::Field(#name, &Self::name)
#define NRBF_FIELD_AS(wireName, name) ::engine::nrbf::Field(wireName, &Self::name)

#define NRBF_ENUM(Type, NetName)                                                       \
    [[maybe_unused]] inline ::engine::nrbf::EnumDesc<Type> NrbfDescribe(const Type*) { \
        return {NetName};                                                              \
    }
