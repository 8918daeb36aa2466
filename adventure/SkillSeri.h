#pragma once
#include <cstdint>

// A fighter skill: a SkillData id and its level (from 1). Held in a fighter's list and passed
// around, never saved. A record with id 0 is kept like any other and matches no skill.
struct SkillSeri {
    std::int32_t skillID = 0;
    std::int32_t skillLevel = 0;

    SkillSeri(std::int32_t id, std::int32_t level) : skillID(id), skillLevel(level) {}
    bool operator==(const SkillSeri&) const = default;
};
