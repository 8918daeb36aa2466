#pragma once
#include <cstdint>

// The kind of a visitor's target: a normal one (it stands) or a special one (it cheers).
enum class VisitorType : std::int32_t {
    normal = 0,
    special = 1,
};
