#pragma once
#include <cstdint>
#include <string_view>

#include "tables/BagType.h"

inline constexpr int kBagTypeCount = static_cast<int>(BagType::all) + 1;

// The member's name ("seed", "weapon_Tool", ...): the bag's title key and the name templates
// use. Empty for a value outside the enum.
inline std::string_view BagTypeName(BagType type) {
    return tables::EnumName(type).value_or(std::string_view());
}
