#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// One research effect of AllTechnologyModule: how many completed technologies raised it and the
// sum of what they added. Saved as the class TechnologySeri (no namespace).
struct TechnologySeri {
    std::int32_t techLevel = 0;
    float techValue = 0;

    TechnologySeri() = default;
    TechnologySeri(std::int32_t level, float value) : techLevel(level), techValue(value) {}

    bool operator==(const TechnologySeri&) const = default;
};
NRBF_RECORD(TechnologySeri, "TechnologySeri", NRBF_FIELD(techLevel), NRBF_FIELD(techValue));
