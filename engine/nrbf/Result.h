#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/Error.h"

namespace engine::nrbf {

// A decoded value, or the reason the stream was refused ("... at offset N").
//   auto dic = nrbf::DecodeBase64<OrderedDict<int, int>>(text);
//   if (!dic) Log::Error(dic.Error());
// Value() hands out the value and throws engine::Error with the reason when there is none.
template <class T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit, so a function can return a T
    static Result Failure(std::string message) {
        Result r;
        r.error_ = std::move(message);
        return r;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Empty when Ok().
    const std::string& Error() const { return error_; }

    T& Value() & {
        Check();
        return *value_;
    }
    const T& Value() const& {
        Check();
        return *value_;
    }
    T Value() && {
        Check();
        return std::move(*value_);
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

  private:
    Result() = default;
    void Check() const {
        if (!value_) throw engine::Error(error_);
    }

    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine::nrbf
