#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "tables/TableSchema.h"

// An enumeration of the game, at namespace scope, whose member names table texts use. Declared
// once with the members of LIST(X), each X(name, number), it gives the modules and the content
// validator the same member names (tables::EnumName, tables::EnumFromName, tables::EnumMembers).
#define SNOUT_GAME_ENUM(Name, LIST)                                                              \
    enum class Name : std::int32_t { LIST(SNOUT_TABLE_ENUM_MEMBER) };                            \
    constexpr std::string_view TableEnumClassName(Name) {                                        \
        return #Name;                                                                            \
    }                                                                                            \
    inline std::span<const ::tables::EnumMember<Name>> TableEnumMembers(Name) {                  \
        using EnumType = Name;                                                                   \
        static constexpr ::tables::EnumMember<Name> kMembers[] = {LIST(SNOUT_TABLE_ENUM_ENTRY)}; \
        return kMembers;                                                                         \
    }
