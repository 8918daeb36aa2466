#pragma once
#include <any>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Error.h"

namespace engine {

// The readable name of a type, for messages ("int", "FrameData::FrameEnum").
std::string TypeName(const std::type_info& type);

// One boxed value of an argument array. It remembers its exact type: a plain integer is not a
// value of an enum type, and an enum value is not an integer, so a listener that asks for the
// wrong type gets an error naming both.
class Box {
  public:
    Box() = default;
    template <typename T, typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Box>>>
    Box(T&& value) : value_(Wrap(std::forward<T>(value))) {}  // NOLINT: implicit by design

    bool IsNull() const { return !value_.has_value(); }
    const std::type_info& Type() const { return value_.type(); }
    std::string TypeText() const { return IsNull() ? "null" : TypeName(value_.type()); }

    template <typename T>
    bool Is() const {
        return value_.type() == typeid(T);
    }

    // The value as T; throws engine::Error when the box is empty or of another type.
    template <typename T>
    const T& Get() const {
        if (const T* p = std::any_cast<T>(&value_)) return *p;
        throw Error("argument is " + TypeText() + ", expected " + TypeName(typeid(T)));
    }

    // The value as T, or nullptr when it is of another type.
    template <typename T>
    const T* TryGet() const {
        return std::any_cast<T>(&value_);
    }

  private:
    template <typename T>
    static std::any Wrap(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            return std::any(std::string(value));
        } else {
            return std::any(std::forward<T>(value));
        }
    }
    std::any value_;
};

using Args = std::vector<Box>;

// Reads args[index] as T; a missing position or a wrong type throws engine::Error naming the
// position.
template <typename T>
const T& Arg(const Args& args, std::size_t index) {
    if (index >= args.size())
        throw Error("argument " + std::to_string(index) + " missing (" + std::to_string(args.size()) +
                    " given)");
    try {
        return args[index].Get<T>();
    } catch (const Error& e) {
        throw Error("argument " + std::to_string(index) + ": " + e.what());
    }
}

}  // namespace engine
