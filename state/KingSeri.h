#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/nrbf/Record.h"

// What the player has reached with one king: the goodwill (one per gift accepted) and the gift
// stages already collected, in the order collected, repeats kept. Saved as the class KingSeri
// (no namespace), with List<int> for the stages.
struct KingSeri {
    std::int32_t goodwill = 0;
    std::vector<std::int32_t> giftID;

    KingSeri() = default;
    KingSeri(std::int32_t goodwill, std::vector<std::int32_t> giftID)
        : goodwill(goodwill), giftID(std::move(giftID)) {}

    bool operator==(const KingSeri&) const = default;
};
NRBF_RECORD(KingSeri, "KingSeri", NRBF_FIELD(goodwill), NRBF_FIELD(giftID));
